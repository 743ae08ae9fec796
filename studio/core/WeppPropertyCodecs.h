#pragma once

// The studio's configurable values in scene and template files. A range is
// {"From": ..., "To": ...}; an optional value is {"Used": bool, "Value": ...}. A member left out
// keeps what the field had, so a file names only what it changes. A value of an optional that is
// not used is still kept, for when the optional is switched on.

#include "engine/scene/FieldCodec.h"
#include "studio/core/WeppProperties.h"

#include <memory>
#include <type_traits>

namespace Engine {

template <class R> struct WeppRangeFieldCodec {
    using Value = std::decay_t<decltype(std::declval<R>().From())>;
    static bool Read(const nlohmann::json& v, R& out, FieldContext& ctx)
    {
        if (!v.is_object())
            return false;
        Value from = out.From();
        Value to = out.To();
        bool ok = true;
        if (v.contains("From"))
            ok = FieldCodec<Value>::Read(v["From"], from, ctx) && ok;
        if (v.contains("To"))
            ok = FieldCodec<Value>::Read(v["To"], to, ctx) && ok;
        out.SetFrom(from);
        out.SetTo(to);
        return ok;
    }
    static nlohmann::json Write(const R& in, FieldContext& ctx)
    {
        return {{"From", FieldCodec<Value>::Write(in.From(), ctx)}, {"To", FieldCodec<Value>::Write(in.To(), ctx)}};
    }
};
template <> struct FieldCodec<Quorvane::WeppIntRange> : WeppRangeFieldCodec<Quorvane::WeppIntRange> {
};
template <> struct FieldCodec<Quorvane::WeppFloatRange> : WeppRangeFieldCodec<Quorvane::WeppFloatRange> {
};
template <> struct FieldCodec<Quorvane::WeppVector3Range> : WeppRangeFieldCodec<Quorvane::WeppVector3Range> {
};
template <> struct FieldCodec<Quorvane::WeppColorRange> : WeppRangeFieldCodec<Quorvane::WeppColorRange> {
};

namespace detail {

template <class T> std::true_type IsWeppOptional(const Quorvane::WeppOptionalProperty<T>*);
std::false_type IsWeppOptional(...);

// An optional range holds its range by pointer; the pointer is read and written as the range.
template <class T> struct WeppOptionalSlot {
    static bool Read(const nlohmann::json& v, T& value, FieldContext& ctx)
    {
        return FieldCodec<T>::Read(v, value, ctx);
    }
    static nlohmann::json Write(const T& value, FieldContext& ctx) { return FieldCodec<T>::Write(value, ctx); }
};
template <class R> struct WeppOptionalSlot<std::shared_ptr<R>> {
    using End = std::decay_t<decltype(std::declval<R>().From())>;
    static bool Read(const nlohmann::json& v, std::shared_ptr<R>& value, FieldContext& ctx)
    {
        if (v.is_null()) {
            value.reset();
            return true;
        }
        auto range = value ? std::make_shared<R>(*value) : std::make_shared<R>(End{}, End{});
        const bool ok = FieldCodec<R>::Read(v, *range, ctx);
        value = std::move(range);
        return ok;
    }
    static nlohmann::json Write(const std::shared_ptr<R>& value, FieldContext& ctx)
    {
        return value ? FieldCodec<R>::Write(*value, ctx) : nlohmann::json(nullptr);
    }
};

} // namespace detail

template <class P>
struct FieldCodec<P, std::enable_if_t<decltype(detail::IsWeppOptional(static_cast<P*>(nullptr)))::value>> {
    using Value = std::decay_t<decltype(std::declval<const P&>().Value())>;
    static bool Read(const nlohmann::json& v, P& out, FieldContext& ctx)
    {
        if (!v.is_object())
            return false;
        bool ok = true;
        bool used = out.Used();
        if (v.contains("Used"))
            ok = FieldCodec<bool>::Read(v["Used"], used, ctx) && ok;
        if (v.contains("Value")) {
            // Stored through the used switch, which is put back after.
            out.SetUsed(true);
            Value value = out.StoredValue();
            ok = detail::WeppOptionalSlot<Value>::Read(v["Value"], value, ctx) && ok;
            out.SetValue(std::move(value));
        }
        out.SetUsed(used);
        return ok;
    }
    static nlohmann::json Write(const P& in, FieldContext& ctx)
    {
        return {{"Used", in.Used()}, {"Value", detail::WeppOptionalSlot<Value>::Write(in.StoredValue(), ctx)}};
    }
};

} // namespace Engine
