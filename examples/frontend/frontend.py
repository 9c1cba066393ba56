#!/usr/bin/env python3
"""A configuration front end in Python, with nothing but the standard library's ctypes.

It opens a handle of libcfgapi, catalogues a database on a TCP/IP server, exports it and lists
the databases of the profile, uncatalogues the database, imports the
profile again, reads the database manager configuration and changes one parameter of it, and
shows how a refusal reads. It reaches all of this through the request records alone, whose
layouts are declared below as the C++ headers declare them.

usage: frontend.py [--library PATH] [--product DIR] ALIAS HOST PORT PROFILE

--library names libcfgapi.so (default: the one in the product's lib/), --product the folder of
the product's libraries (default /opt/RIVave/V7.1/lib).
"""
import argparse
import ctypes
import os
import re
import sys
from ctypes import POINTER, Structure, byref, c_char, c_char_p, c_int32, c_long, c_uint8
from ctypes import c_uint16, c_uint32, c_void_p

OPEN, CLOSE = 0, -1
CATALOG_DB, UNCATALOG_DB, GET_DBM_CONFIG, UPD_DBM_CONFIG = 7, 9, 19, 20
EXPORT, IMPORT_ALL = 34, 71
EXPORT_CATALOG = 3
TCPIP = 3
AUTHENTICATION_SERVER = 0


class cfgInitData(Structure):
    _fields_ = [("availableProtocols", c_uint32), ("odbcInstalled", c_uint32),
                ("hgwInstalled", c_uint32), ("reserved", c_uint32),
                ("netbiosAdapter", c_uint16), ("systemName", c_char * 22)]


class cfgTcpipData(Structure):
    _fields_ = [("hostName", c_char * 256), ("serviceName", c_char * 15),
                ("port", c_char * 15), ("socksSecurity", c_uint16)]


class cfgAPPCValues(Structure):
    _fields_ = [("selector", c_uint8), ("linkType", c_uint8), ("symDestName", c_char * 9),
                ("linkAddress", c_char * 13), ("tcpipServerName", c_char * 256)] + \
               [(name, c_char * 9) for name in (
                   "partnerExtra1", "partnerExtra2", "partnerCpNetId", "partnerCpName",
                   "partnerLuNetId", "partnerLuName", "sessionMode")] + \
               [("sessionLimit", c_char * 6), ("maxRuSize", c_char * 6), ("tpName", c_char * 65),
                ("tpNameHex", c_uint32), ("quietMode", c_uint32), ("defaultLu", c_uint32),
                ("localFlag", c_uint32)] + \
               [(name, c_char * 9) for name in (
                   "localXidBlock", "localXidNumber", "localCpNetId", "localCpName",
                   "localLuNetId", "localLuName")]


class cfgAPPCData(Structure):
    _fields_ = [("values", cfgAPPCValues), ("security", c_uint16)]


class cfgDBData(Structure):
    _fields_ = [("dbName", c_char * 9), ("alias", c_char * 9), ("comment", c_char * 31),
                ("path", c_char * 216), ("protocolData", c_void_p), ("odbcType", c_int32),
                ("dsName", c_char * 33), ("reserved2", c_char * 83), ("dcsFlag", c_uint32),
                ("dcsTarget", c_char * 19), ("dcsParms", c_char * 513), ("dcsArLib", c_char * 33),
                ("appcValues", cfgAPPCValues), ("appcSecurity", c_uint16),
                ("authentication", c_uint16), ("platform", c_int32), ("systemName", c_char * 22),
                ("instanceName", c_char * 9), ("dcsComment", c_char * 31),
                ("nodeComment", c_char * 31), ("dbType", c_char), ("principalName", c_char * 1025)]


class cfgCatalogDB(Structure):
    _fields_ = [("protocol", c_uint8), ("throughServer", c_uint8), ("database", c_void_p),
                ("data", POINTER(cfgDBData)), ("firstNode", c_void_p)]


class cfgUncatDB(Structure):
    _fields_ = [("database", c_void_p), ("firstNode", c_void_p), ("uncatalogNode", c_uint32)]


class cfgClientParms(Structure):
    _fields_ = [(name, c_uint16) for name in (
                    "diaglevel", "rqrioblk", "drqrioblk", "authentication", "drdaheapsz",
                    "dircache", "discover")] + \
               [("tpmon", c_char * 20), ("diagpath", c_char * 216), ("sysadm", c_char * 17),
                ("sysctrl", c_char * 17), ("sysmaint", c_char * 17), ("tmdatabase", c_char * 9),
                ("nname", c_char * 9), ("dftdrdaact", c_char * 26), ("discover_comm", c_char * 36)]


class cfgGetClientParms(Structure):
    _fields_ = [("current", cfgClientParms), ("defaults", cfgClientParms)]


class cfgUpdClientParms(Structure):
    _fields_ = [("unused", cfgClientParms), ("values", cfgClientParms)]


class cfgExportData(Structure):
    _fields_ = [("path", c_char * 256), ("databases", c_void_p), ("exportParms", c_int32),
                ("exportInstance", c_int32), ("exportLocalAPPC", c_int32),
                ("exportLocalNetBIOS", c_int32), ("exportType", c_int32),
                ("clientParms", cfgClientParms), ("localAPPC", cfgAPPCData),
                ("netbiosName", c_char * 9)]


class cfgImportAllData(Structure):
    _fields_ = [("path", c_char * 256)]


# The records of this example, for a test that holds them against the headers.
RECORDS = [cfgInitData, cfgTcpipData, cfgAPPCValues, cfgAPPCData, cfgDBData, cfgCatalogDB,
           cfgUncatDB, cfgClientParms, cfgGetClientParms, cfgUpdClientParms, cfgExportData,
           cfgImportAllData]


class Session:
    def __init__(self, library):
        self.cfgicfa = library.cfgicfa
        self.cfgicfa.restype = c_long
        self.cfgicfa.argtypes = [c_long, POINTER(c_void_p), c_void_p, c_void_p,
                                 POINTER(c_char_p), POINTER(c_char_p)]
        self.handle = c_void_p()
        self.message = c_char_p()
        self.explanation = c_char_p()

    def request(self, code, record=None):
        return self.cfgicfa(code, byref(self.handle), None,
                            None if record is None else byref(record),
                            byref(self.message), byref(self.explanation))

    def report(self, what, result):
        print("%s: %d" % (what, result))
        if result != 0 and self.message.value:
            print(self.message.value.decode(errors="replace").rstrip("\n"))
        return result


def load(library, product):
    # libcfgapi finds the product's libraries through the copies that are loaded already.
    for name in ("libvyr.so", "libprotoif.so"):
        ctypes.CDLL(os.path.join(product, name), mode=ctypes.RTLD_GLOBAL)
    return ctypes.CDLL(library or os.path.join(product, "libcfgapi.so"))


def catalogue(session, alias, host, port):
    address = cfgTcpipData(hostName=host.encode(), port=port.encode())
    data = cfgDBData(dbName=alias.encode(), alias=alias.encode(), systemName=host.encode(),
                     instanceName=b"server", comment=b"Catalogued from Python",
                     authentication=AUTHENTICATION_SERVER)
    data.protocolData = ctypes.cast(byref(address), c_void_p)
    request = cfgCatalogDB(protocol=TCPIP, data=ctypes.pointer(data))
    result = session.report("catalogue %s" % alias, session.request(CATALOG_DB, request))
    return request.database if result >= 0 else None


def list_profile(path):
    """The databases of an exported profile: each is a group [DB>NODE:ALIAS]."""
    with open(path, encoding="latin-1") as profile:
        for node, alias in re.findall(r"^\[DB>([^:\]]*):([^\]]*)\]", profile.read(), re.M):
            print("  database %s at node %s" % (alias, node))


def configuration(session):
    parms = cfgGetClientParms()
    if session.report("configuration", session.request(GET_DBM_CONFIG, parms)) != 0:
        return
    # The update writes the whole block: start from what was read.
    update = cfgUpdClientParms(values=parms.current)
    update.values.diaglevel = 4 if parms.current.diaglevel != 4 else 3
    session.report("diaglevel %d to %d" % (parms.current.diaglevel, update.values.diaglevel),
                   session.request(UPD_DBM_CONFIG, update))
    session.request(GET_DBM_CONFIG, parms)
    print("diaglevel now %d" % parms.current.diaglevel)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--library")
    parser.add_argument("--product", default="/opt/RIVave/V7.1/lib")
    parser.add_argument("alias")
    parser.add_argument("host")
    parser.add_argument("port")
    parser.add_argument("profile")
    arguments = parser.parse_args()

    session = Session(load(arguments.library, arguments.product))
    facts = cfgInitData()
    if session.report("open", session.request(OPEN, facts)) < 0:
        session.request(CLOSE)
        return 1
    print("protocols 0x%x system %s" % (facts.availableProtocols, facts.systemName.decode()))

    database = catalogue(session, arguments.alias, arguments.host, arguments.port)
    # The databases to export, ended by a null pointer. Code 70 would export every database, but
    # it rebuilds the tree, which ends the pointer that the catalogue handed back.
    chosen = (c_void_p * 2)(database, None)
    export = cfgExportData(path=os.path.abspath(arguments.profile).encode(),
                           databases=ctypes.cast(chosen, c_void_p), exportType=EXPORT_CATALOG)
    session.report("export", session.request(EXPORT, export))
    list_profile(arguments.profile)
    if database:
        session.report("uncatalogue", session.request(UNCATALOG_DB, cfgUncatDB(database, None, 1)))
    session.report("import", session.request(IMPORT_ALL, cfgImportAllData(export.path)))
    configuration(session)

    refused = cfgImportAllData(b"/no/such/profile.prf")
    session.report("refusal", session.request(IMPORT_ALL, refused))
    session.report("close", session.request(CLOSE))
    # The handle is gone; the texts that the pointers show stay valid: here the refusal.
    session.report("close again", session.request(CLOSE))
    return 0


if __name__ == "__main__":
    sys.exit(main())
