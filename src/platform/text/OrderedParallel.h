#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Work on many items spread over threads, the results taken in item order on the calling
// thread: decoding in parallel while the output keeps its order.
//
//   tw::orderedParallel<Decoded>(count, tw::workerThreads(),
//       [&](int i) { return decode(i); },                     // on any of the threads, any order
//       [&](int i, Decoded&& d) { return emit(d); });         // on this thread, 0, 1, 2, ...
//
// `threads` counts the calling thread: it produces items too while the one it needs next is
// not ready, so the cores are neither idle nor shared by more threads than they hold. Items are
// taken at most `window` ahead of the consumer, so at most that many results are held at once.
// A consumer returning false stops the walk: items in hand are finished and dropped, nothing
// more is consumed. With one thread (or one item) everything runs here.
namespace tw {

// Threads for a walk over many documents: one per core, at most 4.
inline int workerThreads()
{
    return std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
}

template <class T, class Produce, class Consume>
void orderedParallel(int count, int threads, Produce&& produce, Consume&& consume, int window = 64)
{
    threads = std::min(threads, count);
    if (threads <= 1) {
        for (int i = 0; i < count; ++i)
            if (!consume(i, produce(i)))
                return;
        return;
    }
    window = std::max(window, threads);
    std::mutex mu;
    std::condition_variable ready, room;
    std::vector<std::optional<T>> held(static_cast<size_t>(window));
    int next = 0; // the next item to produce
    int consumed = 0; // items the consumer has taken
    bool stop = false;
    auto claimable = [&] { return !stop && next < count && next < consumed + window; };
    // Produces item i with the lock released, then holds its result.
    auto make = [&](std::unique_lock<std::mutex>& lock, int i) {
        lock.unlock();
        T result = produce(i);
        lock.lock();
        held[size_t(i % window)].emplace(std::move(result));
    };
    auto worker = [&] {
        std::unique_lock lock(mu);
        while (true) {
            room.wait(lock, [&] { return stop || next >= count || claimable(); });
            if (stop || next >= count)
                return;
            make(lock, next++);
            ready.notify_one(); // only the consumer waits for results
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(size_t(threads - 1));
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    for (int i = 0; i < count; ++i) {
        T item;
        {
            std::unique_lock lock(mu);
            std::optional<T>& slot = held[size_t(i % window)];
            while (!slot.has_value()) {
                if (claimable())
                    make(lock, next++); // rather than wait, do one more item here
                else
                    ready.wait(lock);
            }
            item = std::move(*slot);
            slot.reset();
            consumed = i + 1;
        }
        room.notify_all();
        if (!consume(i, std::move(item)))
            break;
    }
    {
        std::lock_guard lock(mu);
        stop = true;
    }
    room.notify_all();
    for (std::thread& t : pool)
        t.join();
}

} // namespace tw
