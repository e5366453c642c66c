#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkReader.h"
#include "game/net/library/NetworkWriter.h"

namespace Tindrel::Networking {

// A value owned by one player that every change of is broadcast: the owner sets it, the others
// hear it (OnValueChanged) under the value's message id, which must be none of the codes the
// handler and the registry consume (25, 100, 101, 102, 199, 201). A copy takes a value only from
// its owner's peer (`PlayerID`) and only a whole one: anything else is logged and changes nothing.
template <class T>
class SyncVar {
public:
    SyncVar(std::uint8_t _messageID, std::string _playerID, bool _isPlayer,
            std::function<void()> callback)
        : MessageID(_messageID),
          PlayerID(std::move(_playerID)),
          IsPlayer(_isPlayer),
          OnValueChanged(std::move(callback)) {
        if (!IsPlayer) {
            NetworkGameHandler::OnMessageReceived.Add(
                this, [this](const std::string& sender, NetworkReader& reader) {
                    OnMessageReceived(sender, reader);
                });
        }
    }
    virtual ~SyncVar() { Destroy(); }
    SyncVar(const SyncVar&) = delete;
    SyncVar& operator=(const SyncVar&) = delete;

    const T& Value() const { return _value; }
    void SetValue(const T& value) {
        if (!IsPlayer) {
            engine::Log::Error("Only the owner may adjust the value");
            return;
        }
        if (IsEqual(value)) return;
        _value = value;
        SendBytes();
    }
    // Stops hearing the value (non-owners).
    void Destroy() {
        if (!IsPlayer) NetworkGameHandler::OnMessageReceived.Remove(this);
    }
    void OnMessageReceived(const std::string& senderID, NetworkReader& reader) {
        if (reader.ReadByte() != MessageID || !reader.Ok()) return;
        if (senderID != PlayerID) {
            engine::Log::Warning("SyncVar: dropped value " + std::to_string(MessageID) + " from " +
                                 senderID + ", who does not own it");
            return;
        }
        if (!ReceiveBytes(reader)) {
            engine::Log::Warning("SyncVar: dropped a cut value " + std::to_string(MessageID) +
                                 " from " + senderID);
            return;
        }
        if (OnValueChanged) OnValueChanged();
    }

    const std::uint8_t MessageID;
    const std::string PlayerID;
    const bool IsPlayer;
    std::function<void()> OnValueChanged;

protected:
    virtual bool IsEqual(const T& value) const { return false; }
    // Takes the value from the message; false (nothing changed) when the message is cut short.
    virtual bool ReceiveBytes(NetworkReader& bytes) { return false; }
    virtual void SendBytes() {}

    T _value{};
    NetworkWriter writer{32};
};

// A synchronised float: compared exactly, sent as its id byte and the float, reliably.
class SyncFloat : public SyncVar<float> {
public:
    using SyncVar<float>::SyncVar;

protected:
    bool IsEqual(const float& value) const override { return value == _value; }
    bool ReceiveBytes(NetworkReader& bytes) override {
        const float v = bytes.ReadFloat();
        if (!bytes.Ok()) return false;
        _value = v;
        return true;
    }
    void SendBytes() override {
        writer = NetworkWriter(32);
        writer.Write(MessageID);
        writer.Write(_value);
        NetworkGameHandler::SendMessageToAll(true, writer.ToArray());
    }
};

}  // namespace Tindrel::Networking
