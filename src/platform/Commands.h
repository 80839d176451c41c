#pragma once
// What a scene offers to the outside: its operations by "Class.Operation" and
// its panels by name. Each controller registers its own next to its code
// (a `Register(Commands&)` member); the console and bots look them up here.
//
// A game scene registers about three hundred operations and a hundred panels
// each time it is built, so registering costs no allocation per operation:
// the names are the literals at the call sites, the callables sit inside the
// entries, and the names are found through an open-addressed index.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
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

    // A callable taking the words of a command. Small callables that copy
    // as bytes (a pointer and a member function, a lambda holding `this` and
    // a number) live inside it; anything else is held on the heap.
    class Runner {
    public:
        Runner() = default;
        template <class F>
        explicit Runner(F f) {
            if constexpr (sizeof(F) <= kInline && alignof(F) <= alignof(std::max_align_t) &&
                          std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>) {
                ::new (static_cast<void*>(buf_)) F(std::move(f));
                call_ = [](void* b, const Args& a) { (*std::launder(static_cast<F*>(b)))(a); };
            } else {
                F* p = new F(std::move(f));
                std::memcpy(buf_, &p, sizeof p);
                call_ = [](void* b, const Args& a) { (*Held<F>(b))(a); };
                drop_ = [](void* b) { delete Held<F>(b); };
            }
        }
        Runner(Runner&& o) noexcept { Take(o); }
        Runner& operator=(Runner&& o) noexcept {
            if (this != &o) {
                Drop();
                Take(o);
            }
            return *this;
        }
        Runner(const Runner&) = delete;
        Runner& operator=(const Runner&) = delete;
        ~Runner() { Drop(); }

        void operator()(const Args& a) const { call_(buf_, a); }
        explicit operator bool() const { return call_ != nullptr; }

    private:
        static constexpr size_t kInline = 32;
        template <class F>
        static F* Held(void* b) {
            F* p;
            std::memcpy(&p, b, sizeof p);
            return p;
        }
        void Take(Runner& o) {
            std::memcpy(buf_, o.buf_, kInline);
            call_ = o.call_;
            drop_ = o.drop_;
            o.call_ = nullptr;
            o.drop_ = nullptr;
        }
        void Drop() {
            if (drop_) drop_(buf_);
            drop_ = nullptr;
            call_ = nullptr;
        }

        alignas(std::max_align_t) mutable unsigned char buf_[kInline] = {};
        void (*call_)(void*, const Args&) = nullptr;
        void (*drop_)(void*) = nullptr;
    };

    struct Op {
        size_t arity;
        Runner run;
    };
    using Panel_entry = std::pair<std::string, Panel*>;

    // Any callable with int, long, float, bool or string parameters. The
    // name is a literal: it is kept as it is, not copied.
    template <size_t N, class F>
    void Add(const char (&name)[N], F f) {
        Add_fn(std::string_view(name, std::strlen(name)), std::move(f),
               static_cast<decltype(std::function(f))*>(nullptr));
    }
    // A member function of a controller.
    template <size_t N, class C, class R, class... A>
    void Add(const char (&name)[N], C* obj, R (C::*m)(A...)) {
        Add_fn(
            std::string_view(name, std::strlen(name)), [obj, m](A... a) { return (obj->*m)(a...); },
            static_cast<std::function<R(A...)>*>(nullptr));
    }
    // A panel under a name; a name given again points at the latest panel.
    void Add_panel(std::string name, Panel& p);

    const Op* Find(std::string_view name) const;
    Panel* Find_panel(std::string_view name) const;
    // Every operation by name, in the order of the names.
    std::vector<std::pair<std::string_view, const Op*>> Ops() const;
    // Every panel by name, in the order of the names.
    const std::vector<Panel_entry>& Panels() const;
    void Clear();

    static int32_t To_int(const std::string& s);
    static int64_t To_long(const std::string& s);
    static float To_float(const std::string& s);
    static bool To_bool(const std::string& s);

private:
    template <class T>
    static T Convert(const std::string& s) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool>)
            return To_bool(s);
        else if constexpr (std::is_same_v<U, int32_t>)
            return To_int(s);
        else if constexpr (std::is_same_v<U, int64_t>)
            return To_long(s);
        else if constexpr (std::is_floating_point_v<U>)
            return static_cast<U>(To_float(s));
        else if constexpr (std::is_same_v<U, std::string>)
            return s;
        else
            static_assert(sizeof(U) == 0, "unsupported operation argument type");
    }
    // The signature only names the argument types; the callable goes into
    // the entry as it is.
    template <class F, class R, class... A>
    void Add_fn(std::string_view name, F f, std::function<R(A...)>*) {
        Put(name, Op{sizeof...(A), Runner([f = std::move(f)](const Args& args) mutable {
                         Call<A...>(f, args, std::index_sequence_for<A...>{});
                     })});
    }
    template <class... A, class F, size_t... I>
    static void Call(F& f, const Args& args, std::index_sequence<I...>) {
        if (args.size() != sizeof...(A))
            throw Command_error("expected " + std::to_string(sizeof...(A)) + " argument(s), got " +
                                std::to_string(args.size()));
        std::tuple<std::remove_cvref_t<A>...> conv{Convert<A>(args[I])...};
        f(std::get<I>(conv)...);
    }

    struct Entry {
        std::string_view name;
        Op op;
    };
    void Put(std::string_view name, Op op);
    size_t Slot_of(std::string_view name) const;
    void Grow();

    std::vector<Entry> ops_;
    // Open-addressed index into ops_: 0 is an empty slot, i + 1 is ops_[i].
    std::vector<uint32_t> slots_;
    mutable std::vector<Panel_entry> panels_;
    mutable bool panels_sorted_ = true;
    mutable int unsorted_finds_ = 0;  // lookups made before sorting was worth it
};
