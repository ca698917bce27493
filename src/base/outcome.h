#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

// Why a step gave up, in the words users read: "pal.dat: not a project:
// ...". Returned inside an Outcome; thrown only within one unit, by a step
// that gives up from deep inside its calls, and caught at the unit's edge
// by RefusalsCaught.
struct Refusal {
    std::string message;
};

// The value of a step that has nothing else to give.
struct NoValue { };

// What a step came to: its value, or the refusal that says why there is
// none. A step on a user's file that can fail by the system returns a
// FileResult instead, which names the file and the failed call.
template <class T = NoValue> class [[nodiscard]] Outcome {
public:
    // NoValue, for a step with no other value.
    Outcome() requires std::is_same_v<T, NoValue>
    = default;
    Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) { }
    Outcome(Refusal refusal) : state_(std::in_place_index<1>, std::move(refusal)) { }

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }
    // The value; only when Ok().
    const T& Value() const& { return std::get<0>(state_); }
    T& Value() & { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    // Why there is no value; only when not Ok().
    const std::string& Message() const { return std::get<1>(state_).message; }

private:
    std::variant<T, Refusal> state_;
};

// The outcome of step(), a Refusal it throws taken as its refusal.
template <class Step> auto RefusalsCaught(const Step& step) -> decltype(step())
{
    try {
        return step();
    } catch (const Refusal& refusal) {
        return refusal;
    }
}
