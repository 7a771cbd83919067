#pragma once
// A group of writes that reaches the file all together or not at all.
//
//   {
//     StoreTransaction save(store);
//     store.SetInt("Highscore", score);
//     store.SetInt("SubmitHighscore", 1);
//     store.AddInt("Coins", coins);
//   }  // committed here, as one transaction
//
// Open one around every set of writes that must not be split by a crash or
// a kill: the end of a run, a purchase (the price and what it buys), a
// reward claim (the reward and its claimed flag). Inside the group reads see
// the group's writes at once; the file sees them when the outermost group
// ends. If the file cannot take them then, they stay in effect in memory and
// are retried together. Groups nest: only the outermost one commits. There
// is no rollback: decide (price check, already claimed) before writing.
//
// A null store is allowed and does nothing, for components without one.
#include "platform/store/PreferenceStore.h"

namespace zorvane {

class StoreTransaction {
 public:
  explicit StoreTransaction(PreferenceStore& store) : store_(&store) { store_->BeginGroup(); }
  explicit StoreTransaction(PreferenceStore* store) : store_(store) {
    if (store_ != nullptr) store_->BeginGroup();
  }
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;
  ~StoreTransaction() {
    if (store_ != nullptr) store_->EndGroup();
  }

 private:
  PreferenceStore* store_;
};

}  // namespace zorvane
