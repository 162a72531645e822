/*
 * Keeps the ledger's held total in step with the live charges: construction adds the bytes,
 * destruction subtracts them, and a move leaves the total alone.
 */
#include "platform/memory_charge.h"

#include <utility>

MemoryCharge::MemoryCharge(std::shared_ptr<MemoryLedger> ledger, int64_t bytes)
    : ledger_(std::move(ledger)), bytes_(ledger_ ? bytes : 0) {
  if (ledger_) ledger_->held += bytes_;
}

MemoryCharge::MemoryCharge(const MemoryCharge& other) : MemoryCharge(other.ledger_, other.bytes_) {}

MemoryCharge::MemoryCharge(MemoryCharge&& other) noexcept
    : ledger_(std::move(other.ledger_)), bytes_(std::exchange(other.bytes_, 0)) {}

// The old charge leaves in `other`, whose destructor gives its bytes back.
MemoryCharge& MemoryCharge::operator=(MemoryCharge other) noexcept {
  std::swap(ledger_, other.ledger_);
  std::swap(bytes_, other.bytes_);
  return *this;
}

MemoryCharge::~MemoryCharge() {
  if (ledger_) ledger_->held -= bytes_;
}
