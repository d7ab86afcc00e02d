/*
 * Carries the outcome of an engine operation. Status holds only a failed flag and a message.
 * Result<T> holds either a value or the message of a failed Status, and status() turns a Result
 * back into a Status so a failure can be passed on unchanged.
 */
#pragma once

#include <QString>

#include <optional>
#include <utility>

// Outcome of an engine operation: success, or the message text to show the user.
//
//   tw::Status s = saveSettings(...);          if (!s) show(s.message());
//   tw::Result<int> r = countCases(...);        if (r) use(*r); else show(r.message());
namespace tw {

class [[nodiscard]] Status {
public:
    // A default Status is success with an empty message; error() is the only way to set failed_.
    Status() = default;
    static Status ok() { return Status(); }
    static Status error(QString message)
    {
        Status s;
        s.failed_ = true;
        s.message_ = std::move(message);
        return s;
    }
    explicit operator bool() const { return !failed_; }
    bool isOk() const { return !failed_; }
    const QString& message() const { return message_; }

private:
    bool failed_ = false;
    QString message_;
};

template <typename T> class [[nodiscard]] Result {
public:
    Result(T value)
        : value_(std::move(value))
    { }
    // Takes only the message and leaves the value empty, so this Result tests false even when
    // given Status::ok().
    Result(Status failure)
        : message_(failure.message())
    { }
    static Result error(QString message) { return Result(Status::error(std::move(message))); }
    explicit operator bool() const { return value_.has_value(); }
    bool isOk() const { return value_.has_value(); }
    // Precondition for every accessor below: the Result holds a value (tests true), as the
    // header's example checks first.
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    const QString& message() const { return message_; }
    // Rebuilds a Status from the stored message, so an error keeps its text when returned from a
    // function that returns Status.
    Status status() const { return value_ ? Status::ok() : Status::error(message_); }

private:
    std::optional<T> value_;
    QString message_;
};

} // namespace tw
