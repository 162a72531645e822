// Memory counted against a budget for as long as the record that holds it lives. A charge is a
// member of the record whose bytes it counts: a copy of the record counts them again, a move
// hands them on, and destroying or replacing the record gives them back, whichever way the
// record ends.
#pragma once

#include <cstdint>
#include <memory>

struct MemoryLedger {
  int64_t limit = 0;  // bytes
  int64_t held = 0;   // bytes of the charges alive now
};

class MemoryCharge {
 public:
  MemoryCharge() = default;
  MemoryCharge(std::shared_ptr<MemoryLedger> ledger, int64_t bytes);
  MemoryCharge(const MemoryCharge& other);
  MemoryCharge(MemoryCharge&& other) noexcept;
  MemoryCharge& operator=(MemoryCharge other) noexcept;
  ~MemoryCharge();

  int64_t Bytes() const { return bytes_; }

 private:
  std::shared_ptr<MemoryLedger> ledger_;
  int64_t bytes_ = 0;
};
