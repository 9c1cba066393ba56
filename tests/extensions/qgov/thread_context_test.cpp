// The list of calls in progress that a kill signal walks.
#include "extensions/qgov/thread_context.h"

#include <gtest/gtest.h>

namespace vyr::qgov {
namespace {

TEST(ContextList, UnlinksAContextWhereverItStands) {
  ThreadContext a, b, c, d;
  for (ThreadContext* context : {&a, &b, &c, &d}) initContext(*context);
  EXPECT_TRUE(isEmptyContext());
  addContext(a);
  addContext(b);
  addContext(c);
  deleteContext(c);  // The last one: what comes next goes behind b.
  deleteContext(c);  // No longer listed: nothing changes.
  addContext(d);
  deleteContext(a);  // The first one.
  addContext(a);
  for (ThreadContext* expected : {&b, &d, &a}) {
    EXPECT_FALSE(isEmptyContext());
    EXPECT_EQ(removeFirstContext(), expected);
  }
  EXPECT_TRUE(isEmptyContext());
  EXPECT_EQ(removeFirstContext(), nullptr);
}

}  // namespace
}  // namespace vyr::qgov
