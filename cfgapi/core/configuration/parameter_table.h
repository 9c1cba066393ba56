// The 89 parameters of the database manager configuration, once. The mirror, its change list,
// the export flags, the profile export and the import all follow this table.
//
// NUMBER(index, name, type, read token, write token, block, machine-specific)
// TEXT(index, name, characters, read token, write token, block, machine-specific)
//
// Rows are in the mirror's storage order, which is index order except that trust_clntauth comes
// last. A write token of NoWrite means the setter stores without recording a change.
#pragma once

// clang-format off
#define CFG_DBM_PARAMETERS(NUMBER, TEXT)                                                 \
  NUMBER(0, checksum, uint32_t, None, NoWrite, Level1, false)                            \
  TEXT(1, title, 12, None, NoWrite, Level1, false)                                       \
  NUMBER(2, release, uint16_t, release, NoWrite, Level1, false)                          \
  NUMBER(3, drqrioblk, uint16_t, drqrioblk, drqrioblk, Client, false)                    \
  NUMBER(4, dbm_cfg_version, uint16_t, None, NoWrite, Level1, false)                     \
  NUMBER(5, discover, uint16_t, discover, discover, Client, false)                       \
  NUMBER(6, max_rt_degree, int32_t, max_rt_degree, max_rt_degree, Level2, false)         \
  NUMBER(7, sheapthres_shr, uint32_t, None, sheapthres_shr, Level2, false)               \
  NUMBER(8, audit_buf_sz, int32_t, audit_buf_sz, audit_buf_sz, Level2, false)            \
  NUMBER(9, rqrioblk, uint16_t, rqrioblk, rqrioblk, Client, false)                       \
  NUMBER(10, parallel_enable, int16_t, parallel_enable, parallel_enable, Level2, false)  \
  NUMBER(11, nodetype, uint16_t, nodetype, nodetype, Level1, false)                      \
  NUMBER(12, sql_compiler_service, uint16_t, None, sql_compiler_service, Level2, false)  \
  NUMBER(13, numdb, uint16_t, numdb, numdb, Level2, false)                               \
  NUMBER(14, catalog_noauth, uint16_t, catalog_noauth, catalog_noauth, Level1, false)    \
  NUMBER(15, discover_inst, uint16_t, discover_inst, discover_inst, Level3, false)       \
  NUMBER(16, initdari_jvm, int16_t, initdari_jvm, initdari_jvm, Level2, false)           \
  TEXT(17, nname, 8, nname, nname, Client, true)                                         \
  NUMBER(18, optrecindex, uint16_t, optrecindex, optrecindex, Level2, false)             \
  NUMBER(19, sheapthres, uint32_t, sheapthres, sheapthres, Level2, false)                \
  NUMBER(20, backbufsz, uint32_t, backbufsz, backbufsz, Level2, false)                   \
  NUMBER(21, restbufsz, uint32_t, restbufsz, restbufsz, Level2, false)                   \
  NUMBER(22, maxagents, uint32_t, maxagents, maxagents, Level2, false)                   \
  NUMBER(23, maxcagents, int32_t, maxcagents, maxcagents, Level2, false)                 \
  NUMBER(24, notifylevel, int16_t, notifylevel, notifylevel, Level1, false)              \
  NUMBER(25, federated, int16_t, federated, federated, Level2, false)                    \
  NUMBER(26, aslheapsz, uint32_t, aslheapsz, aslheapsz, Level2, false)                   \
  NUMBER(27, maxdari, int32_t, maxdari, maxdari, Level2, false)                          \
  NUMBER(28, keepdari, uint16_t, keepdari, keepdari, Level2, false)                      \
  NUMBER(29, agentpri, int16_t, agentpri, agentpri, Level2, false)                       \
  TEXT(30, svcename, 14, svcename, svcename, Level2, true)                               \
  TEXT(31, tpname, 64, tpname, tpname, Level3, true)                                     \
  TEXT(32, dftdbpath, 215, dftdbpath, dftdbpath, Level2, true)                           \
  TEXT(33, dftdrdaact, 25, dftdrdaact, dftdrdaact, Client, false)                        \
  TEXT(34, discover_comm, 35, discover_comm, discover_comm, Client, false)               \
  TEXT(35, sysadm, 16, sysadm, sysadm, Client, false)                                    \
  TEXT(36, nwfsname, 48, nwfsname, nwfsname, Level3, true)                               \
  TEXT(37, nwobjname, 48, nwobjname, nwobjname, Level3, true)                            \
  NUMBER(38, dircache, uint16_t, dircache, dircache, Client, false)                      \
  NUMBER(39, drdaheapsz, uint16_t, drdaheapsz, drdaheapsz, Client, false)                \
  NUMBER(40, monswitches, uint16_t, monswitches, monswitches, Level2, false)             \
  NUMBER(41, min_priv_mem, uint32_t, min_priv_mem, min_priv_mem, Level2, false)          \
  NUMBER(42, pmemthresh, int32_t, pmemthresh, pmemthresh, Level2, false)                 \
  NUMBER(43, cpuspeed, float, cpuspeed, cpuspeed, Level2, false)                         \
  NUMBER(44, queryheapsz, int32_t, queryheapsz, queryheapsz, Level2, false)              \
  NUMBER(45, maxtotfilop, uint16_t, maxtotfilop, maxtotfilop, Level2, false)             \
  TEXT(46, diagpath, 215, diagpath, diagpath, Client, true)                              \
  NUMBER(47, diaglevel, uint16_t, diaglevel, diaglevel, Client, false)                   \
  NUMBER(48, idleagents, uint16_t, idleagents, idleagents, Level2, false)                \
  NUMBER(49, agentstack, uint16_t, agentstack, agentstack, Level2, false)                \
  TEXT(50, sysmaint, 16, sysmaint, sysmaint, Client, false)                              \
  TEXT(51, sysctrl, 16, sysctrl, sysctrl, Client, false)                                 \
  NUMBER(52, monheapsz, uint16_t, monheapsz, monheapsz, Level2, false)                   \
  TEXT(53, tpmon, 19, tpmon, tpmon, Client, false)                                       \
  TEXT(54, tmdatabase, 8, tmdatabase, tmdatabase, Client, false)                         \
  NUMBER(55, resync_interval, uint16_t, resync_interval, resync_interval, Level2, false) \
  TEXT(56, nwsocket, 4, nwsocket, nwsocket, Level3, true)                                \
  NUMBER(57, udfmemsz, uint16_t, udfmemsz, udfmemsz, Level2, false)                      \
  NUMBER(58, dft_client_adpt, uint16_t, dft_client_adpt, dft_client_adpt, Level1, false) \
  NUMBER(59, datalinks, int16_t, datalinks, datalinks, Level2, false)                    \
  NUMBER(60, dir_type, uint16_t, dir_type, dir_type, Level1, false)                      \
  TEXT(61, dir_path_name, 255, dir_path_name, dir_path_name, Level1, true)               \
  TEXT(62, dir_obj_name, 255, dir_obj_name, dir_obj_name, Level1, false)                 \
  TEXT(63, route_obj_name, 255, route_obj_name, route_obj_name, Level1, false)           \
  TEXT(64, dft_client_comm, 31, dft_client_comm, dft_client_comm, Level1, false)         \
  NUMBER(65, authentication, uint16_t, authentication, authentication, Client, false)    \
  NUMBER(66, spm_log_file_sz, int32_t, spm_log_file_sz, spm_log_file_sz, Level2, false)  \
  NUMBER(67, spm_max_resync, int32_t, spm_max_resync, spm_max_resync, Level2, false)     \
  NUMBER(68, trust_clients, uint16_t, trust_clients, trust_clients, Level2, false)       \
  NUMBER(70, ss_logon, uint16_t, ss_logon, ss_logon, Level2, false)                      \
  NUMBER(71, num_initdaris, int32_t, num_initdaris, num_initdaris, Level2, false)        \
  TEXT(72, spm_name, 8, spm_name, spm_name, Level2, false)                               \
  TEXT(73, spm_log_path, 226, spm_log_path, spm_log_path, Level2, true)                  \
  NUMBER(74, num_initagents, uint32_t, num_initagents, num_initagents, Level2, false)    \
  NUMBER(75, max_coordagents, int32_t, max_coordagents, max_coordagents, Level2, false)  \
  NUMBER(76, num_poolagents, int32_t, num_poolagents, num_poolagents, Level2, false)     \
  NUMBER(77, fcm_num_buffers, uint32_t, fcm_num_buffers, fcm_num_buffers, Level2, false) \
  NUMBER(78, fcm_num_rqb, uint32_t, fcm_num_rqb, fcm_num_rqb, Level2, false)             \
  NUMBER(79, fcm_num_connect, int32_t, fcm_num_connect, fcm_num_connect, Level2, false)  \
  NUMBER(80, fcm_num_anchors, int32_t, fcm_num_anchors, fcm_num_anchors, Level2, false)  \
  NUMBER(81, maxlogicagents, int32_t, maxlogicagents, maxlogicagents, Level2, false)     \
  NUMBER(82, conn_elapse, uint16_t, conn_elapse, conn_elapse, Level4, false)             \
  NUMBER(83, max_connretries, uint16_t, max_connretries, max_connretries, Level4, false) \
  NUMBER(84, max_time_diff, uint16_t, max_time_diff, max_time_diff, Level4, false)       \
  NUMBER(85, start_stop_time, uint16_t, start_stop_time, start_stop_time, Level4, false) \
  NUMBER(86, comm_bandwidth, float, comm_bandwidth, comm_bandwidth, Level4, false)       \
  NUMBER(87, java_heap_sz, int32_t, java_heap_sz, java_heap_sz, Level2, false)           \
  TEXT(88, jdk11_path, 255, jdk11_path, jdk11_path, Level2, true)                        \
  NUMBER(69, trust_clntauth, uint16_t, trust_clntauth, trust_clntauth, Level2, false)
// clang-format on
