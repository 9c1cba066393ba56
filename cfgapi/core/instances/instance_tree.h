// The tree of an instance as its directories hold it: the nodes of its node directory, with the
// databases of its system database directory under their nodes.
#pragma once

#include "cfgapi/core/control_block.h"
#include "cfgapi/core/reporting/operation.h"

namespace vyr {

// Fills an empty node list with the tree of the client library's current instance.
int fillInstanceTree(cfgIntCB* cb, cfgNodeList& nodes, Operation& op);

// The instance's node list. One that the instance lacks, as straight after its handle opened, is
// made and filled from the directories first, so that a node or database that they already hold
// is found, and reused, rather than catalogued a second time. Its failure is the operation's.
int nodeListOf(cfgIntCB* cb, cfgInstance& instance, Operation& op, cfgNodeList** nodes);

}  // namespace vyr
