#pragma once

#include <string>
#include <utility>
#include <variant>

namespace sekvar::cli {

// Why an input is refused, as its user is told. text() composes it:
//   "unknown ready state "X""                     the input as a whole (line 0)
//   "line 7: unknown supply "U4""                 a line of it
//   "line 2, column 5: a comma missing"           a line and a column (JSON)
//   "PATH: line 3: unknown control "Button19""    a line of the file PATH
//   "cannot read PATH: No such file or directory" a file not read (unread)
// PATH is quoted by quotePath(); input in the message is quoted by whoever wrote it.
struct Refusal {
    long long line = 0;        // the line refused; 0: the input as a whole, told without a line
    std::string message = {};  // what is wrong with it
    std::string file = {};     // the file it concerns, named before the line; empty: none named
    long long column = 0;      // the character in the line, counted from 1; 0: none told
    bool unread = false;       // the file could not be read, and `message` says why

    // "cannot read PATH: REASON".
    static Refusal unreadable(std::string path, std::string reason)
    {
        return {.message = std::move(reason), .file = std::move(path), .unread = true};
    }

    std::string text() const;
    bool operator==(const Refusal&) const = default;
};

// What a reader or a loader gives: the value it read, or why it refused the input.
//   auto read = readScenarioFile(path);
//   if (!read)
//       return read.refusal()->text();
//   play(*read);
template <class T>
class Result {
public:
    Result(T value)
        : m_read(std::move(value))
    {}
    Result(Refusal refusal)
        : m_read(std::move(refusal))
    {}

    // Whether the value was read.
    explicit operator bool() const { return m_read.index() == 0; }
    // The value read; only when there is one.
    T& operator*() & { return std::get<0>(m_read); }
    const T& operator*() const& { return std::get<0>(m_read); }
    T&& operator*() && { return std::get<0>(std::move(m_read)); }
    T* operator->() { return &std::get<0>(m_read); }
    const T* operator->() const { return &std::get<0>(m_read); }
    // Why the input was refused; nothing when the value was read.
    const Refusal* refusal() const { return std::get_if<1>(&m_read); }

    bool operator==(const Result&) const = default;

private:
    std::variant<T, Refusal> m_read;
};

}  // namespace sekvar::cli
