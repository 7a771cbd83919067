#pragma once
// One global event of the hub: an ordered list of handlers, each a member
// operation bound to one subscriber instance.
//
//   EventBroker::startGame.Add(this, &GameManager::SpawnPlayer);     // OnEnabled
//   EventBroker::startGame.Remove(this, &GameManager::SpawnPlayer);  // OnDisabled
//
// Handlers are compared by (instance, operation); add and remove must name
// the operation the same way (&Class::Operation of the same Class). A raise
// calls the list as it stood when the raise began, in the order of adding,
// synchronously; handlers added or removed meanwhile take effect from the
// next raise on.
// Nested raises (of this event or others) from inside a handler are fine.
//
// Ownership: the event holds plain pointers; it never keeps a subscriber
// alive. A subscriber must remove what it added before it goes away.
// Payload views (std::string_view) are valid only during the handler call.
//
// Raising does not touch the heap: the snapshot buffer grows with the list
// as handlers are added (in OnEnabled, outside play), and only a raise
// nested deeper than any before it grows it further. It never shrinks.
#include <concepts>
#include <cstddef>
#include <cstring>
#include <vector>

namespace zorvane {

template <class... Args>
class GameEvent {
 public:
  constexpr GameEvent() = default;
  GameEvent(const GameEvent&) = delete;
  GameEvent& operator=(const GameEvent&) = delete;

  // Appends; adding the same pair twice lists it twice. A null subscriber is
  // ignored.
  template <class Subscriber, class Owner>
  requires std::derived_from<Subscriber, Owner>
  void Add(Subscriber* subscriber, void (Owner::*operation)(Args...)) {
    if (subscriber == nullptr) return;
    handlers_.push_back(MakeEntry(static_cast<Owner*>(subscriber), operation));
    // The first raise of a list would otherwise grow the buffer mid-play.
    snapshot_.reserve(handlers_.capacity());
  }

  // For subscribers that come and go during play (pooled objects add their
  // handlers in OnEnabled): each reserves once when it is made and releases
  // when it is destroyed. The list keeps room for all of them at once on top
  // of the handlers listed at the last reservation, so switching them on
  // does not grow it mid-play.
  void ReserveSubscriber() {
    ++reserved_;
    handlers_.reserve(handlers_.size() + reserved_);
    snapshot_.reserve(handlers_.capacity());
  }
  void ReleaseSubscriber() {
    if (reserved_ > 0) --reserved_;
  }

  // Takes out the most recently added equal entry; no-op when there is none.
  template <class Subscriber, class Owner>
  requires std::derived_from<Subscriber, Owner>
  void Remove(Subscriber* subscriber, void (Owner::*operation)(Args...)) {
    if (subscriber == nullptr) return;
    const Entry wanted = MakeEntry(static_cast<Owner*>(subscriber), operation);
    for (std::size_t i = handlers_.size(); i-- > 0;) {
      if (Same(handlers_[i], wanted)) {
        handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  void Raise(Args... args) {
    if (handlers_.empty()) return;
    // Each raise copies the list onto the end of the shared snapshot buffer,
    // so a nested raise stacks its own copy above ours.
    const std::size_t base = snapshot_.size();
    snapshot_.insert(snapshot_.end(), handlers_.begin(), handlers_.end());
    const std::size_t end = snapshot_.size();
    const SnapshotRelease release{snapshot_, base};
    for (std::size_t i = base; i < end; ++i) {
      const Entry entry = snapshot_[i];  // by value: nested raises may reallocate
      entry.ops->invoke(entry.target, entry.operation, args...);
    }
  }

  std::size_t HandlerCount() const { return handlers_.size(); }
  bool Empty() const { return handlers_.empty(); }

  // Drops every handler; capacity is kept. Meant for tests, between cases.
  void Clear() { handlers_.clear(); }

 private:
  // Big enough for any member-operation pointer of the Itanium ABI.
  static constexpr std::size_t kOperationBytes = 2 * sizeof(void*);
  struct OperationBytes {
    alignas(void*) unsigned char bytes[kOperationBytes];
  };

  struct Ops {
    void (*invoke)(void* target, const OperationBytes& operation, Args... args);
    bool (*equal)(const OperationBytes& a, const OperationBytes& b);
  };

  struct Entry {
    void* target;
    const Ops* ops;
    OperationBytes operation;
  };

  struct SnapshotRelease {
    std::vector<Entry>& snapshot;
    std::size_t base;
    ~SnapshotRelease() { snapshot.resize(base); }
  };

  template <class Owner>
  using Operation = void (Owner::*)(Args...);

  template <class Owner>
  static Operation<Owner> Unpack(const OperationBytes& packed) {
    Operation<Owner> operation;
    std::memcpy(&operation, packed.bytes, sizeof operation);
    return operation;
  }

  template <class Owner>
  static void Invoke(void* target, const OperationBytes& packed, Args... args) {
    (static_cast<Owner*>(target)->*Unpack<Owner>(packed))(args...);
  }

  template <class Owner>
  static bool Equal(const OperationBytes& a, const OperationBytes& b) {
    return Unpack<Owner>(a) == Unpack<Owner>(b);
  }

  // One table per owner type; its address tells owner types apart.
  template <class Owner>
  static constexpr Ops kOpsFor{&Invoke<Owner>, &Equal<Owner>};

  template <class Owner>
  static Entry MakeEntry(Owner* target, Operation<Owner> operation) {
    static_assert(sizeof operation <= kOperationBytes, "member operation pointer too large");
    Entry entry{target, &kOpsFor<Owner>, {}};
    std::memcpy(entry.operation.bytes, &operation, sizeof operation);
    return entry;
  }

  static bool Same(const Entry& a, const Entry& b) {
    return a.target == b.target && a.ops == b.ops && a.ops->equal(a.operation, b.operation);
  }

  std::vector<Entry> handlers_;
  std::vector<Entry> snapshot_;
  std::size_t reserved_ = 0;
};

}  // namespace zorvane
