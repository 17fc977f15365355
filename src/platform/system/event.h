// An event list of the platform services (adverts, notifications): handlers run in the order
// they were added. A handler tied to an engine object is dropped once that object is
// destroyed, so a service that outlives a scene never calls into a dead component.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/ref.h"

namespace hf {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for remove().
  int add(Handler h) { return add_entry(std::move(h), Ref<EngineObject>(), false); }
  int add(const EngineObject* owner, Handler h) {
    return add_entry(std::move(h), Ref<EngineObject>(const_cast<EngineObject*>(owner)), owner != nullptr);
  }
  void push_back(Handler h) { add(std::move(h)); }
  Event& operator+=(Handler h) {
    add(std::move(h));
    return *this;
  }
  void remove(int id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }
  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // Handlers added while it fires wait for the next fire; one removed while it fires is skipped.
  void fire(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return e.tied && !e.owner; });
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (auto& e : entries_) ids.push_back(e.id);
    for (int id : ids) {
      Handler h;
      for (auto& e : entries_)
        if (e.id == id && (!e.tied || e.owner)) h = e.fn;
      if (h) h(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Handler fn;
    Ref<EngineObject> owner;
    bool tied;
  };
  int add_entry(Handler h, Ref<EngineObject> owner, bool tied) {
    if (!h) return 0;
    entries_.push_back({++next_id_, std::move(h), std::move(owner), tied});
    return next_id_;
  }
  std::vector<Entry> entries_;
  int next_id_ = 0;
};

}  // namespace hf
