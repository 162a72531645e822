#include "mutator.h"

#include <algorithm>
#include <iterator>

namespace {

// Bytes that often sit at the edges of a parser: limits, separators, quotes, tag characters.
constexpr unsigned char kInterestingBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, '\n', '\r', ' ',
                                               '"',  ',',  ':',  '!',  '#',  '$',  '%',  '0',
                                               '9',  '@',  '\\', '^',  '`',  '{',  '~',  0x81};

}  // namespace

uint64_t Mutator::Next() {
  // SplitMix64: small, fast and the same sequence on every machine.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

size_t Mutator::Below(size_t bound) {
  return static_cast<size_t>(Next() % bound);
}

std::string Mutator::Mutate(std::string input, const std::vector<std::string>& corpus,
                            size_t maxLength) {
  for (size_t count = 1 + Below(5); count > 0; --count) MutateOnce(input, corpus, maxLength);
  if (input.size() > maxLength) input.resize(maxLength);
  return input;
}

void Mutator::MutateOnce(std::string& input, const std::vector<std::string>& corpus,
                         size_t maxLength) {
  const auto randomByte = [&] { return static_cast<char>(Next()); };
  const auto interestingByte = [&] {
    return static_cast<char>(kInterestingBytes[Below(std::size(kInterestingBytes))]);
  };
  const bool empty = input.empty();
  switch (Below(8)) {
    case 0:  // flip one bit
      if (!empty) input[Below(input.size())] ^= static_cast<char>(1u << Below(8));
      return;
    case 1:  // set one byte
      if (!empty) input[Below(input.size())] = randomByte();
      return;
    case 2:  // set one byte to an edge value
      if (!empty) input[Below(input.size())] = interestingByte();
      return;
    case 3:  // insert bytes
      if (input.size() < maxLength)
        input.insert(Below(input.size() + 1), 1 + Below(4),
                     Below(2) ? interestingByte() : randomByte());
      return;
    case 4: {  // erase a run
      if (empty) return;
      const size_t at = Below(input.size());
      input.erase(at, 1 + Below(std::min<size_t>(input.size() - at, 16)));
      return;
    }
    case 5: {  // copy a run of the input to elsewhere in it
      if (empty || input.size() >= maxLength) return;
      const size_t from = Below(input.size());
      const std::string run =
          input.substr(from, 1 + Below(std::min<size_t>(input.size() - from, 32)));
      input.insert(Below(input.size() + 1), run);
      return;
    }
    case 6: {  // splice in a run of another corpus input
      if (corpus.empty()) return;
      const std::string& other = corpus[Below(corpus.size())];
      if (other.empty()) return;
      const size_t from = Below(other.size());
      const std::string run =
          other.substr(from, 1 + Below(std::min<size_t>(other.size() - from, 64)));
      input.insert(Below(input.size() + 1), run);
      return;
    }
    default:  // a digit string grows or shrinks: numbers are the commonest operands
      for (size_t i = Below(input.size() + 1); i < input.size(); ++i) {
        if (input[i] < '0' || input[i] > '9') continue;
        input[i] = Below(2) ? '9' : '0';
        if (Below(2)) input.insert(i, Below(2) ? "99999" : "-");
        return;
      }
      return;
  }
}
