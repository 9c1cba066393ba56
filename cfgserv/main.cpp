#include "cfgserv/agent/agent.h"

int main(int argc, char** argv) { return cfgsMain(argc, argv); }
