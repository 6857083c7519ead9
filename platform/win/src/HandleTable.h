#pragma once
// A table of objects addressed by opaque handle values, as the kernel's handle tables are.
// A value packs the slot index in its low 16 bits, a generation in the next 16 and a kind
// tag above them: stale or foreign values are recognised and fail, never crash, and an
// object can be found again from the low 16 bits alone (menu entries carry bitmaps so).
#include <cstdint>
#include <memory>
#include <vector>

namespace win::detail {

template <class Object>
class HandleTable {
 public:
  static constexpr std::size_t kMaxSlots = 0xFFFF;

  // `counter`, when given, follows the number of live objects (see ResourceCounts.h).
  explicit HandleTable(std::uint8_t kind, std::size_t* counter = nullptr) : m_kind(kind), m_counter(counter) {
    m_slots.resize(1);
  }

  // Takes ownership; returns 0 when the table is full.
  std::uintptr_t Add(std::unique_ptr<Object> object) {
    std::size_t index = 0;
    if (!m_free.empty()) {
      index = m_free.back();
      m_free.pop_back();
    } else if (m_slots.size() < kMaxSlots) {
      index = m_slots.size();
      m_slots.emplace_back();
    } else {
      return 0;
    }
    Slot& slot = m_slots[index];
    slot.object = std::move(object);
    if (m_counter) ++*m_counter;
    return Encode(index, slot.generation);
  }

  Object* Find(std::uintptr_t value) const {
    const std::size_t index = value & 0xFFFF;
    if (index == 0 || index >= m_slots.size() || ((value >> 32) & 0xFF) != m_kind) return nullptr;
    const Slot& slot = m_slots[index];
    if (((value >> 16) & 0xFFFF) != slot.generation) return nullptr;
    return slot.object.get();
  }

  // The live object whose handle has these low 16 bits, with its full handle value.
  Object* FindByLowWord(std::uint16_t low, std::uintptr_t* value = nullptr) const {
    if (low == 0 || low >= m_slots.size() || !m_slots[low].object) return nullptr;
    if (value) *value = Encode(low, m_slots[low].generation);
    return m_slots[low].object.get();
  }

  // Releases the object; returns it so the caller may finish it outside the table.
  std::unique_ptr<Object> Remove(std::uintptr_t value) {
    if (!Find(value)) return nullptr;
    const std::size_t index = value & 0xFFFF;
    Slot& slot = m_slots[index];
    std::unique_ptr<Object> object = std::move(slot.object);
    slot.generation = static_cast<std::uint16_t>(slot.generation + 1);
    if (slot.generation == 0) slot.generation = 1;
    m_free.push_back(index);
    if (m_counter) --*m_counter;
    return object;
  }

  template <class F>
  void ForEach(F&& f) const {
    for (std::size_t i = 1; i < m_slots.size(); ++i)
      if (m_slots[i].object) f(Encode(i, m_slots[i].generation), *m_slots[i].object);
  }

 private:
  struct Slot {
    std::unique_ptr<Object> object;
    std::uint16_t generation = 1;
  };

  std::uintptr_t Encode(std::size_t index, std::uint16_t generation) const {
    return (static_cast<std::uintptr_t>(m_kind) << 32) | (static_cast<std::uintptr_t>(generation) << 16) | index;
  }

  std::uint8_t m_kind;
  std::vector<Slot> m_slots;
  std::vector<std::size_t> m_free;
  std::size_t* m_counter;
};

// Kind tags of the platform's tables.
enum HandleKind : std::uint8_t {
  kGdiObject = 0x47,
  kDeviceContext = 0x44,
  kWindow = 0x57,
  kMenu = 0x4D,
  kHook = 0x48,
  kAccel = 0x41
};

}  // namespace win::detail
