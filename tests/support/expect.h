#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "support/sandbox.h"

// An error line that holds the fragment was logged, and was meant to be.
#define EXPECT_ERROR(fragment) EXPECT_TRUE(harness::take_errors(fragment))

namespace harness {

// Runs one life of the program in a child process that shares the test's directory, so that a later life finds only
// what reached the disk. Its failures fail the test. Call it before this process starts a game of its own.
void run_in_own_process(const std::function<void()>& life);

void expect_no_errors();

}  // namespace harness
