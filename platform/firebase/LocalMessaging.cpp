/*
 * Plays the part of a push service using two local JSON files, one holding the token and topics,
 * the other the waiting messages. Adding the first handler of a kind starts the matching delivery:
 * the token announcement or the first reading of the inbox. Handlers are called from queued tasks
 * that capture this object, so it must outlive them.
 */
#include "platform/firebase/LocalMessaging.h"

#include <algorithm>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace platform::firebase {
namespace {

// Parsed once, on first use, and shared by the two readers of messaging.json, Token and Subscribe,
// so that both expect the same member kinds.
const nlohmann::json& MessagingShape() {
    static const auto shape = nlohmann::json::parse(R"({"token": "string", "topics": "array"})");
    return shape;
}

}  // namespace

// A token from the settings wins and is not saved. Otherwise the saved one is returned, and only
// if that is empty is a new one made and written, so later calls give the same token.
std::string LocalMessaging::Token() {
    auto token = context_.settings.GetString("platform.firebase.messaging_token");
    if (!token.empty()) return token;
    auto path = context_.DataPath("firebase/messaging.json");
    auto doc = JsonFile::Read(path, nlohmann::json::object(), MessagingShape());
    token = doc.value("token", std::string());
    if (token.empty()) {
        token = "local-" + UniqueHex(32);
        doc["token"] = token;
        JsonFile::Write(path, doc);
    }
    return token;
}

void LocalMessaging::AddTokenReceived(const void* owner,
                                      std::function<void(const std::string&)> handler) {
    tokenReceived_.Add(owner, std::move(handler));
    if (!tokenAnnounced_) {
        tokenAnnounced_ = true;
        auto outcome = context_.Scripted("firebase.Token");
        // Token() runs while the callback is being built, so a new token is saved even when the
        // script never answers.
        context_.Answer(outcome, {}, [this, token = Token()] { tokenReceived_.Invoke(token); });
    }
}

void LocalMessaging::RemoveTokenReceived(const void* owner) {
    tokenReceived_.Remove(owner);
}

void LocalMessaging::AddMessageReceived(const void* owner,
                                        std::function<void(const Message&)> handler) {
    messageReceived_.Add(owner, std::move(handler));
    if (!inboxRead_) {
        // Set before delivering, so later handlers do not read the inbox again; after this the
        // host has to call DeliverInbox.
        inboxRead_ = true;
        DeliverInbox();
    }
}

void LocalMessaging::RemoveMessageReceived(const void* owner) {
    messageReceived_.Remove(owner);
}

void LocalMessaging::Subscribe(const std::string& topic) {
    auto path = context_.DataPath("firebase/messaging.json");
    auto doc = JsonFile::Read(path, nlohmann::json::object(), MessagingShape());
    auto& topics = doc["topics"];
    // Indexing a missing "topics" creates a null member, which becomes an array here before the
    // search and push_back. A topic already listed is not added twice.
    if (!topics.is_array()) topics = nlohmann::json::array();
    if (std::find(topics.begin(), topics.end(), topic) == topics.end()) topics.push_back(topic);
    JsonFile::Write(path, doc);
    engine::Log::Debug("Messaging: subscribed to " + topic);
}

void LocalMessaging::DeliverInbox() {
    auto path = context_.DataPath("firebase/inbox.json");
    auto inbox = JsonFile::Read(path, nlohmann::json::array());
    if (inbox.empty()) return;
    std::vector<Message> messages;
    for (const auto& e : inbox) {
        if (!e.is_object()) {
            engine::Log::Warning("Messaging: dropped an inbox entry that is not an object");
            continue;
        }
        // Entries are the sender's word: members of another kind read as empty.
        auto member = [](const nlohmann::json& o, const char* key) {
            auto f = o.find(key);
            return f != o.end() && f->is_string() ? f->get<std::string>() : std::string();
        };
        Message m;
        m.From = member(e, "from");
        m.MessageId = member(e, "id");
        if (auto d = e.find("data"); d != e.end() && d->is_object()) {
            for (auto it = d->begin(); it != d->end(); ++it) {
                // Data is text to text, so a value of another kind is kept as its JSON text.
                m.Data[it.key()] = it.value().is_string() ? it.value().get<std::string>()
                                                          : engine::DumpJsonText(it.value());
            }
        }
        // Without a notification object the optional stays empty; with one it is set, even if
        // title and body are both missing and read as empty.
        if (auto n = e.find("notification"); n != e.end() && n->is_object()) {
            m.notification = Notification{member(*n, "title"), member(*n, "body")};
        }
        messages.push_back(std::move(m));
    }
    // The file is emptied before any handler runs, so a handler that calls DeliverInbox does not
    // receive the same messages again.
    JsonFile::Write(path, nlohmann::json::array());
    for (auto& m : messages) {
        context_.dispatcher->Post([this, m = std::move(m)] { messageReceived_.Invoke(m); });
    }
}

}  // namespace platform::firebase
