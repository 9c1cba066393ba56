// The explain mode that connections begin with. With VYREXPLAINMODE=EXPLAIN in the environment
// of the process, queries are only explained: running or fetching one answers +217, and no row.
#pragma once

namespace vyr::standin {

bool isExplainOnly();

}  // namespace vyr::standin
