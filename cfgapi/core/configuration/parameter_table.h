// The parameters of the database manager configuration, once. The mirror, its change list,
// the export flags, the parameter blocks, the profile export and the import all follow this table.
//
// NUMBER(index, name, type, read token, write token, block, machine-specific, key, position)
// TEXT(index, name, characters, read token, write token, block, machine-specific, key, position)
//
// Rows are in the mirror's storage order, which is index order except that trust_clntauth comes
// last. A write token of NoWrite means the setter stores without recording a change. The key names
// the parameter in a profile's DBM_CONFIG group, and the position is its place there: an export
// writes the keys in position order, and the first three positions describe the exporting server,
// so an import never applies them. The two parameters without a key (nullptr, -1) never travel.
//
// A parameter's field in its block's public record is declared beside the block, in dbm_config.h.
#pragma once

// clang-format off
#define CFG_DBM_PARAMETERS(NUMBER, TEXT)                                                                        \
  NUMBER(0, checksum, uint32_t, None, NoWrite, Level1, false, nullptr, -1)                                      \
  TEXT(1, title, 12, None, NoWrite, Level1, false, nullptr, -1)                                                 \
  NUMBER(2, release, uint16_t, release, NoWrite, Level1, false, "Release", 2)                                   \
  NUMBER(3, drqrioblk, uint16_t, drqrioblk, drqrioblk, Client, false, "Dos_rqrioblk", 3)                        \
  NUMBER(4, dbm_cfg_version, uint16_t, None, NoWrite, Level1, false, "Version", 1)                              \
  NUMBER(5, discover, uint16_t, discover, discover, Client, false, "Discover", 4)                               \
  NUMBER(6, max_rt_degree, int32_t, max_rt_degree, max_rt_degree, Level2, false, "Max_querydegree", 5)          \
  NUMBER(7, sheapthres_shr, uint32_t, None, sheapthres_shr, Level2, false, "Sheapthres_shr", 6)                 \
  NUMBER(8, audit_buf_sz, int32_t, audit_buf_sz, audit_buf_sz, Level2, false, "Audit_buf_sz", 7)                \
  NUMBER(9, rqrioblk, uint16_t, rqrioblk, rqrioblk, Client, false, "Rqrioblk", 8)                               \
  NUMBER(10, parallel_enable, int16_t, parallel_enable, parallel_enable, Level2, false, "Intra_parallel", 9)    \
  NUMBER(11, nodetype, uint16_t, nodetype, nodetype, Level1, false, "Nodetype", 0)                              \
  NUMBER(12, sql_compiler_service, uint16_t, None, sql_compiler_service, Level2, false, "Compiler_service", 10) \
  NUMBER(13, numdb, uint16_t, numdb, numdb, Level2, false, "Numdb", 11)                                         \
  NUMBER(14, catalog_noauth, uint16_t, catalog_noauth, catalog_noauth, Level1, false, "Catalog_noauth", 12)     \
  NUMBER(15, discover_inst, uint16_t, discover_inst, discover_inst, Level3, false, "Discover_inst", 13)         \
  NUMBER(16, initdari_jvm, int16_t, initdari_jvm, initdari_jvm, Level2, false, "Initdari_jvm", 14)              \
  TEXT(17, nname, 8, nname, nname, Client, true, "Nname", 15)                                                   \
  NUMBER(18, optrecindex, uint16_t, optrecindex, optrecindex, Level2, false, "Indexrec", 16)                    \
  NUMBER(19, sheapthres, uint32_t, sheapthres, sheapthres, Level2, false, "Sheapthres", 17)                     \
  NUMBER(20, backbufsz, uint32_t, backbufsz, backbufsz, Level2, false, "Backbufsz", 18)                         \
  NUMBER(21, restbufsz, uint32_t, restbufsz, restbufsz, Level2, false, "Restbufsz", 19)                         \
  NUMBER(22, maxagents, uint32_t, maxagents, maxagents, Level2, false, "Maxagents", 20)                         \
  NUMBER(23, maxcagents, int32_t, maxcagents, maxcagents, Level2, false, "Maxcagents", 21)                      \
  NUMBER(24, notifylevel, int16_t, notifylevel, notifylevel, Level1, false, "Notifylevel", 23)                  \
  NUMBER(25, federated, int16_t, federated, federated, Level2, false, "Federated", 24)                          \
  NUMBER(26, aslheapsz, uint32_t, aslheapsz, aslheapsz, Level2, false, "Aslheapsz", 25)                         \
  NUMBER(27, maxdari, int32_t, maxdari, maxdari, Level2, false, "Maxdari", 26)                                  \
  NUMBER(28, keepdari, uint16_t, keepdari, keepdari, Level2, false, "Keepdari", 27)                             \
  NUMBER(29, agentpri, int16_t, agentpri, agentpri, Level2, false, "Agentpri", 28)                              \
  TEXT(30, svcename, 14, svcename, svcename, Level2, true, "Svcename", 29)                                      \
  TEXT(31, tpname, 64, tpname, tpname, Level3, true, "Tpname", 30)                                              \
  TEXT(32, dftdbpath, 215, dftdbpath, dftdbpath, Level2, true, "Dftdbpath", 82)                                 \
  TEXT(33, dftdrdaact, 25, dftdrdaact, dftdrdaact, Client, false, "Dft_account_str", 31)                        \
  TEXT(34, discover_comm, 35, discover_comm, discover_comm, Client, false, "Discover_comm", 32)                 \
  TEXT(35, sysadm, 16, sysadm, sysadm, Client, false, "Sysadm_group", 33)                                       \
  TEXT(36, nwfsname, 48, nwfsname, nwfsname, Level3, true, "Fileserver", 34)                                    \
  TEXT(37, nwobjname, 48, nwobjname, nwobjname, Level3, true, "Objectname", 35)                                 \
  NUMBER(38, dircache, uint16_t, dircache, dircache, Client, false, "Dir_cache", 36)                            \
  NUMBER(39, drdaheapsz, uint16_t, drdaheapsz, drdaheapsz, Client, false, "Drda_heap_sz", 37)                   \
  NUMBER(40, monswitches, uint16_t, monswitches, monswitches, Level2, false, "Dft_mon_bufpool", 38)             \
  NUMBER(41, min_priv_mem, uint32_t, min_priv_mem, min_priv_mem, Level2, false, "Min_priv_mem", 39)             \
  NUMBER(42, pmemthresh, int32_t, pmemthresh, pmemthresh, Level2, false, "Priv_mem_thresh", 40)                 \
  NUMBER(43, cpuspeed, float, cpuspeed, cpuspeed, Level2, false, "Cpuspeed", 41)                                \
  NUMBER(44, queryheapsz, int32_t, queryheapsz, queryheapsz, Level2, false, "Query_heap_sz", 42)                \
  NUMBER(45, maxtotfilop, uint16_t, maxtotfilop, maxtotfilop, Level2, false, "Maxtotfilop", 43)                 \
  TEXT(46, diagpath, 215, diagpath, diagpath, Client, true, "Diagpath", 83)                                     \
  NUMBER(47, diaglevel, uint16_t, diaglevel, diaglevel, Client, false, "Diaglevel", 44)                         \
  NUMBER(48, idleagents, uint16_t, idleagents, idleagents, Level2, false, "Idleagents", 45)                     \
  NUMBER(49, agentstack, uint16_t, agentstack, agentstack, Level2, false, "Agent_stack_sz", 46)                 \
  TEXT(50, sysmaint, 16, sysmaint, sysmaint, Client, false, "Sysmaint_group", 47)                               \
  TEXT(51, sysctrl, 16, sysctrl, sysctrl, Client, false, "Sysctrl_group", 48)                                   \
  NUMBER(52, monheapsz, uint16_t, monheapsz, monheapsz, Level2, false, "Mon_heap_sz", 49)                       \
  TEXT(53, tpmon, 19, tpmon, tpmon, Client, false, "Tp_mon_name", 50)                                           \
  TEXT(54, tmdatabase, 8, tmdatabase, tmdatabase, Client, false, "Tm_database", 51)                             \
  NUMBER(55, resync_interval, uint16_t, resync_interval, resync_interval, Level2, false, "Resync_interval", 52) \
  TEXT(56, nwsocket, 4, nwsocket, nwsocket, Level3, true, "Ipx_socket", 53)                                     \
  NUMBER(57, udfmemsz, uint16_t, udfmemsz, udfmemsz, Level2, false, "Udf_mem_sz", 54)                           \
  NUMBER(58, dft_client_adpt, uint16_t, dft_client_adpt, dft_client_adpt, Level1, false, "Dft_client_adpt", 55) \
  NUMBER(59, datalinks, int16_t, datalinks, datalinks, Level2, false, "Datalinks", 56)                          \
  NUMBER(60, dir_type, uint16_t, dir_type, dir_type, Level1, false, "Dir_type", 57)                             \
  TEXT(61, dir_path_name, 255, dir_path_name, dir_path_name, Level1, true, "Dir_path_name", 84)                 \
  TEXT(62, dir_obj_name, 255, dir_obj_name, dir_obj_name, Level1, false, "Dir_obj_name", 58)                    \
  TEXT(63, route_obj_name, 255, route_obj_name, route_obj_name, Level1, false, "Route_obj_name", 59)            \
  TEXT(64, dft_client_comm, 31, dft_client_comm, dft_client_comm, Level1, false, "Dft_client_comm", 60)         \
  NUMBER(65, authentication, uint16_t, authentication, authentication, Client, false, "Authentication", 61)     \
  NUMBER(66, spm_log_file_sz, int32_t, spm_log_file_sz, spm_log_file_sz, Level2, false, "Spm_log_file_sz", 62)  \
  NUMBER(67, spm_max_resync, int32_t, spm_max_resync, spm_max_resync, Level2, false, "Spm_max_resync", 63)      \
  NUMBER(68, trust_clients, uint16_t, trust_clients, trust_clients, Level2, false, "Trust_allclnts", 64)        \
  NUMBER(70, ss_logon, uint16_t, ss_logon, ss_logon, Level2, false, "Ss_logon", 66)                             \
  NUMBER(71, num_initdaris, int32_t, num_initdaris, num_initdaris, Level2, false, "Num_initdaris", 67)          \
  TEXT(72, spm_name, 8, spm_name, spm_name, Level2, false, "Spm_name", 68)                                      \
  TEXT(73, spm_log_path, 226, spm_log_path, spm_log_path, Level2, true, "Spm_log_path", 85)                     \
  NUMBER(74, num_initagents, uint32_t, num_initagents, num_initagents, Level2, false, "Num_initagents", 69)     \
  NUMBER(75, max_coordagents, int32_t, max_coordagents, max_coordagents, Level2, false, "Max_coordagents", 70)  \
  NUMBER(76, num_poolagents, int32_t, num_poolagents, num_poolagents, Level2, false, "Num_poolagents", 71)      \
  NUMBER(77, fcm_num_buffers, uint32_t, fcm_num_buffers, fcm_num_buffers, Level2, false, "Fcm_num_buffers", 72) \
  NUMBER(78, fcm_num_rqb, uint32_t, fcm_num_rqb, fcm_num_rqb, Level2, false, "Fcm_num_rqb", 73)                 \
  NUMBER(79, fcm_num_connect, int32_t, fcm_num_connect, fcm_num_connect, Level2, false, "Fcm_num_connect", 74)  \
  NUMBER(80, fcm_num_anchors, int32_t, fcm_num_anchors, fcm_num_anchors, Level2, false, "Fcm_num_anchors", 75)  \
  NUMBER(81, maxlogicagents, int32_t, maxlogicagents, maxlogicagents, Level2, false, "Max_logicagents", 22)     \
  NUMBER(82, conn_elapse, uint16_t, conn_elapse, conn_elapse, Level4, false, "Conn_elapse", 76)                 \
  NUMBER(83, max_connretries, uint16_t, max_connretries, max_connretries, Level4, false, "Max_connretries", 77) \
  NUMBER(84, max_time_diff, uint16_t, max_time_diff, max_time_diff, Level4, false, "Max_time_diff", 78)         \
  NUMBER(85, start_stop_time, uint16_t, start_stop_time, start_stop_time, Level4, false, "Start_stop_time", 79) \
  NUMBER(86, comm_bandwidth, float, comm_bandwidth, comm_bandwidth, Level4, false, "Comm_bandwidth", 80)        \
  NUMBER(87, java_heap_sz, int32_t, java_heap_sz, java_heap_sz, Level2, false, "Java_heap_sz", 81)              \
  TEXT(88, jdk11_path, 255, jdk11_path, jdk11_path, Level2, true, "Jdk11_path", 86)                             \
  NUMBER(69, trust_clntauth, uint16_t, trust_clntauth, trust_clntauth, Level2, false, "Trust_clntauth", 65)
// clang-format on
