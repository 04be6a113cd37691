#pragma once

#include "model/bandpassbox.h"
#include "model/boxkind.h"
#include "model/passiveradiatorbox.h"
#include "model/portedbox.h"
#include "model/sealedbox.h"

#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// Dispatch on the kind of enclosure. The box classes are listed once, in BoxTypes;
// code that depends on the kind takes a BoxRef (a MutableBoxRef when it changes the
// box) and visits it with one overload per box class:
//
//   void drawChart(Plot *plot, const Design &design, BoxRef box);
//   drawChart(plot, design, design.portedBox); // every box class converts to a BoxRef
//
//   const QString name = visitBox(box,
//       [](const SealedBox &) { return QObject::tr("sealed"); },
//       [](const PortedBox &) { return QObject::tr("ported"); },
//       [](const BandPassBox &) { return QObject::tr("bandpass"); });
//
//   // The box of a tab or a file's "tab" number, without a switch of one's own:
//   if (const auto box = boxOfKind(BoxKind(tab), design.sealedBox, design.portedBox,
//                                  design.bandPassBox))
//       points = EnclosureResponse(design.speaker, *box, design.driverCount).sample(10, 1000);
//
// A new kind is added to BoxKind, to BoxTypes and to BoxTraits; then every visitBox
// without an overload for the new class, and every boxOfKind that is not given a box
// of the new class, fails to compile. A generic overload (const auto &, or const Box &)
// opts out of that check, so keep it for what truly is the same for every kind.

template <typename... Boxes>
struct BoxTypeList
{
    // std::variant of Wrap<Box> for every box class, in the order of the list.
    template <template <typename> class Wrap>
    using Variant = std::variant<Wrap<Boxes>...>;

    template <typename T>
    static constexpr bool contains = (std::is_same_v<T, Boxes> || ...);

    // Whether f can be called with Wrap<Box> for every box class.
    template <typename F, template <typename> class Wrap>
    static constexpr bool invocableForEach = (std::is_invocable_v<F, Wrap<Boxes>> && ...);

    static constexpr std::size_t size = sizeof...(Boxes);
};

using BoxTypes = BoxTypeList<SealedBox, PortedBox, BandPassBox, PassiveRadiatorBox>;

// The kind of each box class; only these specializations exist.
template <typename T>
struct BoxTraits;

template <>
struct BoxTraits<SealedBox>
{
    static constexpr BoxKind kind = BoxKind::Sealed;
};

template <>
struct BoxTraits<PortedBox>
{
    static constexpr BoxKind kind = BoxKind::Ported;
};

template <>
struct BoxTraits<BandPassBox>
{
    static constexpr BoxKind kind = BoxKind::BandPass;
};

template <>
struct BoxTraits<PassiveRadiatorBox>
{
    static constexpr BoxKind kind = BoxKind::PassiveRadiator;
};

static_assert(BoxTypes::size == boxKindCount, "one box class per BoxKind");

// Several callables as one overload set.
template <typename... Fs>
struct Overloaded : Fs...
{
    using Fs::operator()...;
};
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

namespace BoxRefDetail {
template <typename T>
using Same = T;
} // namespace BoxRefDetail

// One box of any kind, held by value.
using BoxValue = BoxTypes::Variant<BoxRefDetail::Same>;

// A reference to one box of any kind: BoxRef reads it, MutableBoxRef may change it. It
// binds to lvalues only and does not own the box, which must outlive it. A
// MutableBoxRef converts to a BoxRef.
template <bool Mutable>
class BasicBoxRef
{
public:
    template <typename T>
    using Pointer = std::conditional_t<Mutable, T *, const T *>;
    template <typename T>
    using Reference = std::conditional_t<Mutable, T &, const T &>;
    using Variant = BoxTypes::Variant<Pointer>;
    using Base = std::conditional_t<Mutable, Box, const Box>;

    template <typename T, std::enable_if_t<BoxTypes::contains<std::remove_const_t<T>> &&
                                               !(Mutable && std::is_const_v<T>),
                                           int> = 0>
    BasicBoxRef(T &box) : pointer(&box)
    {}

    template <bool OtherMutable, std::enable_if_t<OtherMutable && !Mutable, int> = 0>
    BasicBoxRef(const BasicBoxRef<OtherMutable> &other)
        : pointer(std::visit([](auto *box) -> Variant { return box; }, other.variant()))
    {}

    // The box that value holds; value must outlive the reference.
    explicit BasicBoxRef(std::conditional_t<Mutable, BoxValue, const BoxValue> &value)
        : pointer(std::visit([](auto &box) -> Variant { return &box; }, value))
    {}
    BasicBoxRef(const BoxValue &&) = delete;

    const Variant &variant() const { return pointer; }

    // The box when it is a T, else null: for operations that exist for one kind only.
    template <typename T>
    Pointer<T> getIf() const
    {
        static_assert(BoxTypes::contains<T>, "not a box class");
        const Pointer<T> *box = std::get_if<Pointer<T>>(&pointer);
        return box ? *box : nullptr;
    }

    // The common base, for what every kind has alike (the attribute order, the element check).
    Base &base() const
    {
        return *std::visit([](auto *box) -> Base * { return box; }, pointer);
    }

private:
    Variant pointer;
};

using BoxRef = BasicBoxRef<false>;
using MutableBoxRef = BasicBoxRef<true>;

// Calls the one of overloads that takes the referenced box's class (a const reference
// for a BoxRef) and returns what it returns; all overloads return the same type.
template <bool Mutable, typename... Fs>
decltype(auto) visitBox(const BasicBoxRef<Mutable> &ref, Fs &&...overloads)
{
    using Call = const Overloaded<std::decay_t<Fs>...> &;
    static_assert(BoxTypes::invocableForEach<Call, BasicBoxRef<Mutable>::template Reference>,
                  "visitBox needs an overload for every box class");
    const Overloaded<std::decay_t<Fs>...> call{std::forward<Fs>(overloads)...};
    return std::visit([&call](auto *box) -> decltype(auto) { return call(*box); }, ref.variant());
}

// The same for a box held by value.
template <typename Value, typename... Fs,
          std::enable_if_t<std::is_same_v<std::remove_const_t<Value>, BoxValue>, int> = 0>
decltype(auto) visitBox(Value &value, Fs &&...overloads)
{
    using Call = const Overloaded<std::decay_t<Fs>...> &;
    static_assert(
        BoxTypes::invocableForEach<Call, BasicBoxRef<!std::is_const_v<Value>>::template Reference>,
        "visitBox needs an overload for every box class");
    const Overloaded<std::decay_t<Fs>...> call{std::forward<Fs>(overloads)...};
    return std::visit(call, value);
}

template <bool Mutable>
BoxKind kindOf(const BasicBoxRef<Mutable> &ref)
{
    return visitBox(ref,
                    [](const auto &box) { return BoxTraits<std::decay_t<decltype(box)>>::kind; });
}

inline BoxKind kindOf(const BoxValue &value)
{
    return visitBox(value,
                    [](const auto &box) { return BoxTraits<std::decay_t<decltype(box)>>::kind; });
}

inline BoxValue copyOf(BoxRef ref)
{
    return visitBox(ref, [](const auto &box) -> BoxValue { return box; });
}

// The one of boxes whose kind is kind, or nothing for a number that names no kind.
// boxes are one box of every class in any order; a MutableBoxRef comes back when none
// of them is const, a BoxRef otherwise.
template <typename... Boxes>
auto boxOfKind(BoxKind kind, Boxes &...boxes)
{
    static_assert((BoxTypes::contains<std::remove_const_t<Boxes>> && ...), "not a box class");
    static_assert(sizeof...(Boxes) == BoxTypes::size &&
                      ((1u << int(BoxTraits<std::remove_const_t<Boxes>>::kind)) | ...) ==
                          (1u << boxKindCount) - 1,
                  "one box of every kind");
    using Ref = BasicBoxRef<(!std::is_const_v<Boxes> && ...)>;
    std::optional<Ref> found;
    ((BoxTraits<std::remove_const_t<Boxes>>::kind == kind ? void(found.emplace(boxes)) : void()),
     ...);
    return found;
}
