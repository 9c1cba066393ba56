#include "cfgserv/agent/agent.h"
#include "common/exit_status.h"

// The reply carries the whole result; the status keeps a failure from reading as success.
int main(int argc, char** argv) { return vyr::exitStatusOf(cfgsMain(argc, argv)); }
