// Byte-level mutations for the fuzz targets' own driver: a few of libFuzzer's kinds (flip, set,
// insert, erase, copy a run, splice another corpus input), chosen by a seeded generator so that
// a run with the same seed and corpus repeats exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : state_(seed) {}

  // One to five mutations of `input`, the result no longer than `maxLength`.
  std::string Mutate(std::string input, const std::vector<std::string>& corpus, size_t maxLength);

  // A number below `bound` (which must be above zero).
  size_t Below(size_t bound);

 private:
  void MutateOnce(std::string& input, const std::vector<std::string>& corpus, size_t maxLength);
  uint64_t Next();

  uint64_t state_;
};
