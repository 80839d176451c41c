#pragma once
// What a scene offers to the outside: its operations by "Class.Operation" and
// its panels by name. Each controller registers its own next to its code
// (a `Register(Commands&)` member); the console and bots look them up here.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Number_format.h"

class Panel;

// An argument of the wrong type or count: the console reports it.
struct Command_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Commands {
public:
    using Args = std::vector<std::string>;
    struct Op {
        size_t arity;
        std::function<void(const Args&)> run;
    };

    // Any callable with int, long, float, bool or string parameters.
    template <class F>
    void Add(std::string name, F f) {
        Add_fn(std::move(name), std::move(f), static_cast<decltype(std::function(f))*>(nullptr));
    }
    // A member function of a controller.
    template <class C, class R, class... A>
    void Add(std::string name, C* obj, R (C::*m)(A...)) {
        Add_fn(
            std::move(name), [obj, m](A... a) { return (obj->*m)(a...); },
            static_cast<std::function<R(A...)>*>(nullptr));
    }
    void Add_panel(const std::string& name, Panel& p) { panels_[name] = &p; }

    const Op* Find(const std::string& name) const;
    Panel* Find_panel(const std::string& name) const;
    const std::map<std::string, Panel*>& Panels() const { return panels_; }
    const std::map<std::string, Op>& Ops() const { return ops_; }
    void Clear() {
        ops_.clear();
        panels_.clear();
    }

    static int32_t To_int(const std::string& s);
    static int64_t To_long(const std::string& s);
    static float To_float(const std::string& s);
    static bool To_bool(const std::string& s);

private:
    template <class T>
    static T Convert(const std::string& s) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool>) return To_bool(s);
        else if constexpr (std::is_same_v<U, int32_t>) return To_int(s);
        else if constexpr (std::is_same_v<U, int64_t>) return To_long(s);
        else if constexpr (std::is_floating_point_v<U>) return static_cast<U>(To_float(s));
        else if constexpr (std::is_same_v<U, std::string>) return s;
        else static_assert(sizeof(U) == 0, "unsupported operation argument type");
    }
    // Every scene registers a few hundred of these: the callable goes into
    // the operation as it is (one wrapper, one allocation) and the name is
    // moved into the map. The signature only names the argument types.
    template <class F, class R, class... A>
    void Add_fn(std::string name, F f, std::function<R(A...)>*) {
        ops_.insert_or_assign(std::move(name),
                              Op{sizeof...(A), [f = std::move(f)](const Args& args) mutable {
                                     Call<A...>(f, args, std::index_sequence_for<A...>{});
                                 }});
    }
    template <class... A, class F, size_t... I>
    static void Call(F& f, const Args& args, std::index_sequence<I...>) {
        if (args.size() != sizeof...(A))
            throw Command_error("expected " + std::to_string(sizeof...(A)) + " argument(s), got " +
                                std::to_string(args.size()));
        std::tuple<std::remove_cvref_t<A>...> conv{Convert<A>(args[I])...};
        f(std::get<I>(conv)...);
    }

    std::map<std::string, Op> ops_;
    std::map<std::string, Panel*> panels_;
};
