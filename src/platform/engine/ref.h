// Weak references to engine objects. A reference to an object that has been destroyed
// reads as empty instead of dangling. Game logic runs on one thread, so the counts are plain.
#pragma once

#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace hf {

class EngineObject;

// Shared by an object and every reference to it; outlives the object while referenced.
struct LifeToken {
  bool alive = true;
  int refs = 1;  // the owning object holds one
  EngineObject* owner = nullptr;
};

namespace detail {
inline void token_add(LifeToken* t) {
  if (t) ++t->refs;
}
inline void token_release(LifeToken* t) {
  if (t && --t->refs == 0) delete t;
}

// While a live object tree is cloned, every reference copied into the clone is recorded so
// that references into the source tree can be pointed at the matching copies afterwards.
struct CloneContext {
  std::unordered_map<const EngineObject*, EngineObject*> map;  // source -> copy
  struct Entry {
    void* ref;
    void (*remap)(void* ref, const CloneContext& ctx);
  };
  std::vector<Entry> refs;
};
CloneContext*& clone_context();
void clone_forget(void* ref);
}  // namespace detail

// Base of everything the engine owns (objects and components).
class EngineObject {
 public:
  EngineObject() : token_(new LifeToken{true, 1, this}) {}
  // A copy is a new object with its own life.
  EngineObject(const EngineObject&) : token_(new LifeToken{true, 1, this}) {}
  EngineObject& operator=(const EngineObject&) { return *this; }
  virtual ~EngineObject() {
    token_->alive = false;
    detail::token_release(token_);
  }
  LifeToken* life_token() const { return token_; }

 private:
  LifeToken* token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), token_(p ? static_cast<const EngineObject*>(p)->life_token() : nullptr) {
    detail::token_add(token_);
  }
  // Only upward, as a pointer converts: a base reference never silently becomes a subtype.
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : Ref(o.get()) {}
  Ref(const Ref& o) : ptr_(o.ptr_), token_(o.token_) {
    detail::token_add(token_);
    if (auto* ctx = detail::clone_context(); ctx && ptr_) ctx->refs.push_back({this, &Ref::remap});
  }
  Ref(Ref&& o) noexcept : ptr_(o.ptr_), token_(o.token_) {
    o.ptr_ = nullptr;
    o.token_ = nullptr;
    if (auto* ctx = detail::clone_context(); ctx && ptr_) ctx->refs.push_back({this, &Ref::remap});
  }
  Ref& operator=(const Ref& o) {
    if (this != &o) reset_to(o.ptr_, o.token_);
    return *this;
  }
  Ref& operator=(T* p) {
    reset_to(p, p ? static_cast<const EngineObject*>(p)->life_token() : nullptr);
    return *this;
  }
  ~Ref() {
    if (detail::clone_context()) detail::clone_forget(this);
    detail::token_release(token_);
  }

  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { reset_to(nullptr, nullptr); }

 private:
  void reset_to(T* p, LifeToken* t) {
    detail::token_add(t);
    detail::token_release(token_);
    ptr_ = p;
    token_ = t;
  }
  // Works on incomplete types: the copy has the same dynamic type as its source, so T lies at
  // the same offset inside both.
  static void remap(void* self, const detail::CloneContext& ctx) {
    auto* r = static_cast<Ref*>(self);
    if (!r->token_ || !r->token_->alive) return;
    const EngineObject* old_base = r->token_->owner;
    auto it = ctx.map.find(old_base);
    if (it == ctx.map.end()) return;
    std::ptrdiff_t offset = reinterpret_cast<const char*>(r->ptr_) - reinterpret_cast<const char*>(old_base);
    T* moved = reinterpret_cast<T*>(reinterpret_cast<char*>(it->second) + offset);
    r->reset_to(moved, it->second->life_token());
  }

  T* ptr_ = nullptr;
  LifeToken* token_ = nullptr;
};

}  // namespace hf
