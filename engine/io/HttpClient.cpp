#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

class HttpRequestState {
public:
    HttpRequest request;
    std::function<void(const HttpResponse&)> callback;
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    HttpResponse response;
};

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    std::shared_ptr<HttpRequestState> state;
    curl_slist* headers = nullptr;
    std::string body;
    bool truncated = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    size_t limit = t->state->request.maxBodyBytes;
    if (limit > 0 && t->body.size() + n >= limit) {
        t->body.append(data, limit - t->body.size());
        t->truncated = true;
        return 0;  // stop the transfer: we have what we asked for
    }
    t->body.append(data, n);
    return n;
}

CURL* MakeEasy(Transfer& t) {
    const HttpRequest& r = t.state->request;
    CURL* easy = curl_easy_init();
    if (easy == nullptr) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
    auto connect = r.connectTimeout.count() > 0 ? r.connectTimeout : r.timeout;
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (r.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        if (!r.body.empty() || r.method == "POST" || r.method == "PUT") {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(r.body.size()));
        }
    }
    for (const auto& [name, value] : r.headers) {
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    }
    if (t.headers != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    return easy;
}

HttpResponse Finish(CURL* easy, Transfer& t, CURLcode code) {
    HttpResponse out;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    out.status = status;
    out.body = std::move(t.body);
    if (code == CURLE_OK || (code == CURLE_WRITE_ERROR && t.truncated)) {
        out.completed = true;
    } else {
        out.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        out.error = curl_easy_strerror(code);
    }
    return out;
}

void Deliver(const std::shared_ptr<HttpRequestState>& state, HttpResponse response) {
    if (state->cancelled) {
        response = HttpResponse{};
        response.cancelled = true;
        response.error = "cancelled";
    }
    {
        std::lock_guard lock(state->mutex);
        state->response = std::move(response);
    }
    state->done = true;
    if (state->callback && !state->cancelled) {
        MainThreadQueue::Post([state] {
            if (state->cancelled) return;
            HttpResponse copy;
            {
                std::lock_guard lock(state->mutex);
                copy = state->response;
            }
            state->callback(copy);
        });
    }
}

// One worker thread drives every transfer through a curl multi handle.
class Worker {
public:
    Worker() : multi_(curl_multi_init()), thread_([this] { Run(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    void Add(std::shared_ptr<HttpRequestState> state) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(state));
        }
        curl_multi_wakeup(multi_);
    }

    void Wake() { curl_multi_wakeup(multi_); }

private:
    void Run() {
        for (;;) {
            std::deque<std::shared_ptr<HttpRequestState>> batch;
            {
                std::lock_guard lock(mutex_);
                if (stop_) break;
                batch.swap(incoming_);
            }
            for (auto& state : batch) Start(std::move(state));
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Complete(msg->easy_handle, msg->data.result);
            }
            DropCancelled();
            curl_multi_poll(multi_, nullptr, 0, 50, nullptr);
        }
        for (auto& [easy, t] : active_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
            curl_slist_free_all(t->headers);
        }
    }

    void Start(std::shared_ptr<HttpRequestState> state) {
        auto t = std::make_unique<Transfer>();
        t->state = std::move(state);
        CURL* easy = MakeEasy(*t);
        if (easy == nullptr) {
            HttpResponse failed;
            failed.error = "cannot create a web request";
            Deliver(t->state, failed);
            return;
        }
        curl_multi_add_handle(multi_, easy);
        active_.emplace(easy, std::move(t));
    }

    void Complete(CURL* easy, CURLcode code) {
        auto it = active_.find(easy);
        if (it == active_.end()) return;
        auto t = std::move(it->second);
        active_.erase(it);
        HttpResponse response = Finish(easy, *t, code);
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(t->headers);
        Deliver(t->state, std::move(response));
    }

    void DropCancelled() {
        for (auto it = active_.begin(); it != active_.end();) {
            if (!it->second->state->cancelled) {
                ++it;
                continue;
            }
            CURL* easy = it->first;
            auto t = std::move(it->second);
            it = active_.erase(it);
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
            curl_slist_free_all(t->headers);
            Deliver(t->state, HttpResponse{});
        }
    }

    CURLM* multi_;
    std::mutex mutex_;
    std::deque<std::shared_ptr<HttpRequestState>> incoming_;
    bool stop_ = false;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> active_;
    std::thread thread_;
};

Worker& TheWorker() {
    GlobalInit();
    static Worker worker;
    return worker;
}

}  // namespace

bool HttpRequestHandle::IsDone() const {
    return state_ != nullptr && state_->done;
}

HttpResponse HttpRequestHandle::Response() const {
    if (state_ == nullptr || !state_->done) return {};
    std::lock_guard lock(state_->mutex);
    return state_->response;
}

void HttpRequestHandle::Cancel() {
    if (state_ == nullptr || state_->done) return;
    state_->cancelled = true;
    TheWorker().Wake();
}

HttpRequestHandle HttpClient::Send(HttpRequest request) {
    return Send(std::move(request), {});
}

HttpRequestHandle HttpClient::Send(HttpRequest request,
                                   std::function<void(const HttpResponse&)> onDoneOnMainLoop) {
    auto state = std::make_shared<HttpRequestState>();
    state->request = std::move(request);
    state->callback = std::move(onDoneOnMainLoop);
    TheWorker().Add(state);
    return HttpRequestHandle(state);
}

HttpResponse HttpClient::SendBlocking(const HttpRequest& request) {
    GlobalInit();
    Transfer t;
    t.state = std::make_shared<HttpRequestState>();
    t.state->request = request;
    CURL* easy = MakeEasy(t);
    if (easy == nullptr) {
        HttpResponse failed;
        failed.error = "cannot create a web request";
        return failed;
    }
    CURLcode code = curl_easy_perform(easy);
    HttpResponse out = Finish(easy, t, code);
    curl_easy_cleanup(easy);
    curl_slist_free_all(t.headers);
    return out;
}

}  // namespace engine
