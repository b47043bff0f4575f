/*
 * Runs an httplib server on a thread of its own and answers each request from a table of scripted
 * replies. The test's thread fills that table and reads the recorded requests, while the server's
 * threads look replies up and add requests, so both sides meet under one mutex. Slow and held
 * replies are written by callbacks that httplib runs after the handler has returned. release()
 * wakes those that wait, and the destructor depends on it.
 */
#include "support/platform/loopback_server.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace quillo {

// The mutex guards released, replies and requests; changed signals that released was set.
struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;

    // Looks up by path but records the target, so "/a?x=1" is answered as "/a" and still listed
    // with its query. The reply is returned as a copy, so it can be sent without the lock while a
    // test replaces it.
    Reply record(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back(
            {request.method, request.target, request.body, {request.headers.begin(), request.headers.end()}});
        const auto scripted = replies.find(request.path);
        return scripted == replies.end() ? Reply{.status = 404} : scripted->second;
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = record(request);
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.delivery == Delivery::Whole) {
            response.set_content(reply.body, "application/octet-stream");
            return;
        }
        if (reply.delivery == Delivery::Trickle) {
            // The callback outlives this method's local reply and therefore captures a copy, as
            // the ones below do.
            const auto trickle = [reply](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                constexpr std::size_t kPieces = 10;
                std::this_thread::sleep_for(kTrickleGap);
                // Rounds up, so that no more than ten pieces are needed: 25 bytes go out as eight
                // pieces of 3 and one of 1.
                const std::size_t piece = std::max<std::size_t>(1, (reply.body.size() + kPieces - 1) / kPieces);
                return sink.write(reply.body.data() + offset, std::min(piece, reply.body.size() - offset));
            };
            response.set_content_provider(reply.body.size(), "application/octet-stream", trickle);
            return;
        }
        if (reply.delivery == Delivery::Endless) {
            const auto drip = [this, reply](std::size_t offset, httplib::DataSink& sink) {
                std::unique_lock lock(mutex);
                // The wait doubles as the gap between bytes: it times out when there was no
                // release, and then one byte is sent.
                if (!changed.wait_for(lock, kTrickleGap, [this] { return released; })) {
                    // Writing may block, and other requests need the mutex to be recorded.
                    lock.unlock();
                    // The offset wraps around the body: with "abc", offset 4 sends "b". An empty
                    // body sends nothing and keeps the connection open.
                    return reply.body.empty() || sink.write(&reply.body[offset % reply.body.size()], 1);
                }
                sink.done();
                return true;
            };
            response.set_chunked_content_provider("text/plain", drip);
            return;
        }
        const auto sendInHalves = [this, reply](std::size_t, std::size_t, httplib::DataSink& sink) {
            // An odd length puts the extra byte in the second half: 5 bytes are split into 2 and
            // 3.
            const std::size_t half = reply.body.size() / 2;
            sink.write(reply.body.data(), half);
            // Returning false makes httplib drop the connection, after the full length was already
            // announced.
            if (reply.delivery == Delivery::CutShort) return false;
            std::unique_lock lock(mutex);
            // The flag is checked before waiting, so a release that came earlier is not missed.
            changed.wait(lock, [this] { return released; });
            return sink.write(reply.body.data() + half, reply.body.size() - half);
        };
        response.set_content_provider(reply.body.size(), "application/octet-stream", sendInHalves);
    }
};

std::string LoopbackServer::Request::header(std::string_view name) const {
    // Borrows the lookup of HttpResponse; the result is copied into a string because that response
    // is gone after this statement.
    return std::string(platform::HttpResponse{.headers = headers}.header(name));
}

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    // Clients that honor this variable then reach the loopback address without a proxy. It holds
    // for the whole process and stays set after the server is gone.
    setenv("no_proxy", "*", 1);
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        state->answer(request, response);
    };
    state->server.Get(".*", answer).Post(".*", answer).Delete(".*", answer);
    // An idle connection would keep the server from stopping.
    state->server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known to url() as soon as the constructor
    // returns.
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("No loopback port is free");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Held and endless replies must be let go first, or their handlers would keep the server from
    // finishing and join() would hang.
    release();
    state->server.stop();
    state->thread.join();
}

int LoopbackServer::port() const {
    return state->port;
}

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + std::string(path);
}

void LoopbackServer::reply(const std::string& path, Reply reply) {
    const std::lock_guard lock(state->mutex);
    state->replies[path] = std::move(reply);
}

void LoopbackServer::release() {
    const std::lock_guard lock(state->mutex);
    state->released = true;
    state->changed.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    // Returns a copy, since the server may add a request as soon as the lock is released.
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

std::vector<std::string> LoopbackServer::targets() const {
    std::vector<std::string> targets;
    for (const Request& request : requests()) targets.push_back(request.target);
    return targets;
}

void LoopbackServer::forgetRequests() {
    const std::lock_guard lock(state->mutex);
    state->requests.clear();
}

}  // namespace quillo
