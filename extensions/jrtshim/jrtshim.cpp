#include "extensions/jrtshim/jrtshim.h"

#include "extensions/jrtshim/statement_group.h"

int jrtshim(void*, void*, sqlda* descriptor, sqlca* ca) {
  if (ca) vyr::sqlj::runStatementGroup(descriptor, *ca);
  return kRoutineDone;
}
