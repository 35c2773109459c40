/*
 * Serves canned HTTP replies from a thread of its own. The constructor listens before it starts
 * that thread, so url() can be used as soon as the object exists; serve() then accepts connections
 * in turn, has answer() send one reply and closes. The destructor makes a waiting accept() fail
 * and joins the thread. The counters and flags that change while both threads run are atomic.
 */
#pragma once
// An HTTP/1.1 server on 127.0.0.1, one connection at a time, answering from a table of paths. A slow
// reply sends its body in pieces with a pause between them.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine::testing {

class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        int pieces = 1;       // the body in this many sends
        int pauseMs = 0;      // between two sends
        std::string extraHeaders = "";  // whole header lines, each ending in \r\n
    };

    explicit LoopbackServer(std::map<std::string, Reply> routes) : routes_(std::move(routes)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port is left at 0, so the system picks a free one and several servers can run side
        // by side; getsockname() below reads back which it was.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 16) != 0)
            throw std::runtime_error("cannot listen on loopback");
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // Set before the shutdown, so the loop also ends when the thread is busy sending rather
        // than waiting in accept(). A reply being sent runs to its end first, pauses included,
        // because join() waits for it.
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int requests() const { return requests_; }

    // A port that nobody listens on: bound, then closed.
    static int closedPort() {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        // Asked for before the close, since the system's choice is read from the bound socket.
        socklen_t len = sizeof addr;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(s);
        return ntohs(addr.sin_port);
    }

private:
    void serve() {
        while (!stopping_) {
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            // Counted on accept, before the request is read, so a client that has its reply is
            // already in requests(), as is a connection that sends nothing.
            ++requests_;
            answer(client);
            ::close(client);
        }
    }

    void answer(int client) {
        std::string request;
        char buffer[4096];
        // One recv() may bring only part of the head, so reading goes on until the blank line. A
        // request body is not waited for.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // The path is what stands between the first two spaces: `GET /a?x=1 HTTP/1.1` looks up
        // `/a?x=1`, so a query is part of the key in routes_.
        auto start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        auto it = routes_.find(path);
        Reply reply = it != routes_.end() ? it->second : Reply{404, "no route", 1, 0, ""};
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " + std::to_string(reply.body.size()) +
                           "\r\nConnection: close\r\n" + reply.extraHeaders + "\r\n";
        ::send(client, head.data(), head.size(), MSG_NOSIGNAL);
        // The added 1 keeps the step above zero and the number of sends at or below `pieces`,
        // which must be at least 1. Ten bytes in 3 pieces go out as 4, 4 and 2; four bytes in 4
        // pieces go out as 2 and 2.
        const std::size_t piece = reply.body.size() / static_cast<std::size_t>(reply.pieces) + 1;
        for (std::size_t at = 0; at < reply.body.size(); at += piece) {
            if (at > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.pauseMs));
            const std::string part = reply.body.substr(at, piece);
            ::send(client, part.data(), part.size(), MSG_NOSIGNAL);
        }
    }

    std::map<std::string, Reply> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace engine::testing
