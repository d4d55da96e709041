#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/sandbox.h"

// An error line that holds the fragment was logged, and was meant to be.
#define EXPECT_ERROR(fragment) EXPECT_TRUE(harness::take_errors(fragment))

namespace harness {

// Runs one life of the program in a child process that shares the test's directory, so that a later life finds only
// what reached the disk. Its failures fail the test. Call it before this process starts a game of its own.
void run_in_own_process(const std::function<void()>& life);

// One life in a child process, as above: a start on `dir`, a new game with the first leader up to its act map, then
// `then`.
void live_a_new_game(const std::string& dir, const std::function<void()>& then);

void expect_no_errors();

}  // namespace harness
