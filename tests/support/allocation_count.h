#pragma once
// Counts heap allocations while a test asks for it: the test binaries that
// link allocation_count.cpp (tests/allocation_count.cmake) replace every
// plain form of the global new and delete.
namespace testsupport {

void startCounting();
long stopCounting();  // the allocations since startCounting

// Allocations made by the calls of `what`.
template <class F>
long allocationsDuring(F&& what) {
    startCounting();
    what();
    return stopCounting();
}

}  // namespace testsupport
