#pragma once

#include <QString>

#include <atomic>

// Progress of a long walk over cases or documents, reported by the engine that walks.
//
// The engine calls start() once with the message to show and the number of steps, then
// update() as it goes (at most a few hundred times a second is plenty) and end() when it
// stops, whether it finished, failed or was cancelled. update() returning false asks the
// engine to stop as soon as it can and to return what it has found so far.
//
// A window implements it with a progress bar and a Cancel button (the walk runs on a worker
// thread); twv and the tests use NullProgress or CancelFlagProgress.
namespace tw {

class Progress {
public:
    virtual ~Progress() = default;
    virtual void start(const QString& message, qint64 total) = 0;
    // Position in [0, total]. Returns false when the walk should stop.
    virtual bool update(qint64 position) = 0;
    virtual void end() = 0;
};

// Reports nothing and never stops the walk.
class NullProgress final : public Progress {
public:
    void start(const QString&, qint64) override { }
    bool update(qint64) override { return true; }
    void end() override { }
};

// Stops the walk once cancel() was called, from any thread.
class CancelFlagProgress : public Progress {
public:
    void start(const QString& message, qint64 total) override
    {
        message_ = message;
        total_ = total;
    }
    bool update(qint64 position) override
    {
        position_.store(position, std::memory_order_relaxed);
        return !cancelled_.load(std::memory_order_relaxed);
    }
    void end() override { }
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    qint64 position() const { return position_.load(std::memory_order_relaxed); }
    qint64 total() const { return total_; }
    QString message() const { return message_; }

private:
    QString message_;
    qint64 total_ = 0;
    std::atomic<qint64> position_ { 0 };
    std::atomic<bool> cancelled_ { false };
};

} // namespace tw
