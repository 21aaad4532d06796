// The initial-value tests, run against the earlier variant's record.
#include "zero_test.cpp"
