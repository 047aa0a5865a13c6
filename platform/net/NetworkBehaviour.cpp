/*
 * Tracks which fields of a networked component changed, writes and reads them, and carries
 * commands from the owning client to the server. Each field takes the next bit of a 64-bit mask
 * when constructed; a change sets that bit, and the change form sends only the marked fields. The
 * peer tests ask the bound identity. A command leaves through SendCommand, and on arrival
 * InvokeCommand checks name, peer and owner before the registered handler runs.
 */
#include "platform/net/NetworkBehaviour.h"

#include <cassert>

#include "platform/core/Log.h"
#include "platform/net/CommandRegistry.h"
#include "platform/net/NetworkClient.h"
#include "platform/net/NetworkIdentity.h"

namespace engine {

SyncFieldBase::SyncFieldBase(NetworkBehaviour* owner) : owner_(owner) {
    // The fourth field gets index 3 and bit 8. Bits follow construction order, so both peers must
    // declare the same fields in the same order.
    bit_ = uint64_t(1) << owner->RegisterField(this);
}

void SyncFieldBase::MarkChanged() { owner_->changeMask_ |= bit_; }

bool SyncFieldBase::ownerIsHost() const { return owner_->isHost(); }

int NetworkBehaviour::RegisterField(SyncFieldBase* field) {
    assert(fields_.size() < 64 && "a networked component has at most 64 synchronised fields");
    fields_.push_back(field);
    return int(fields_.size()) - 1;
}

NetworkIdentity* NetworkBehaviour::identity() const { return identity_.Get(); }

uint32_t NetworkBehaviour::netId() const {
    const NetworkIdentity* id = identity_.Get();
    return id ? id->netId() : 0;
}

bool NetworkBehaviour::isServer() const {
    const NetworkIdentity* id = identity_.Get();
    return id && id->isServer();
}

bool NetworkBehaviour::isClient() const {
    const NetworkIdentity* id = identity_.Get();
    return id && id->isClient();
}

bool NetworkBehaviour::isHost() const {
    const NetworkIdentity* id = identity_.Get();
    return id && id->isHost();
}

bool NetworkBehaviour::hasAuthority() const {
    const NetworkIdentity* id = identity_.Get();
    return id && id->hasAuthority();
}

bool NetworkBehaviour::Serialize(NetWriter& writer, bool full) const {
    if (full) {
        for (const SyncFieldBase* field : fields_) field->Write(writer);
        return true;
    }
    writer.WritePackedUInt64(0);  // no synchronised collections
    writer.WritePackedUInt64(changeMask_);
    // With an empty mask two zero bytes are already in the writer, so the result is what tells a
    // caller that the form holds no field.
    bool wrote = false;
    for (const SyncFieldBase* field : fields_) {
        if ((changeMask_ & field->bit()) == 0) continue;
        field->Write(writer);
        wrote = true;
    }
    return wrote;
}

bool NetworkBehaviour::Deserialize(NetReader& reader, bool full) {
    if (full) {
        // A failure part way leaves the earlier fields applied.
        for (SyncFieldBase* field : fields_)
            if (!field->ReadAndApply(reader)) return false;
        return true;
    }
    uint64_t collections = 0;
    uint64_t mask = 0;
    if (!reader.ReadPackedUInt64(collections) || !reader.ReadPackedUInt64(mask)) return false;
    if (collections != 0) return reader.Fail("unknown synchronised collection");
    // Three fields give 0b111, so a mask of 8 is refused. Shifting a 64-bit value by 64 is
    // undefined, hence the separate case for a full set.
    const uint64_t known = fields_.size() >= 64 ? ~uint64_t(0) : (uint64_t(1) << fields_.size()) - 1;
    if ((mask & ~known) != 0) return reader.Fail("unknown synchronised field");
    for (SyncFieldBase* field : fields_) {
        if ((mask & field->bit()) == 0) continue;
        if (!field->ReadAndApply(reader)) return false;
    }
    return true;
}

void NetworkBehaviour::SendCommand(const std::string& name, const NetWriter& arguments) {
    NetworkIdentity* id = identity_.Get();
    auto client = id ? id->client() : nullptr;
    if (!client || !client->isConnected()) {
        Log::Warning("Command " + name + " not sent: no client runs on this peer.");
        return;
    }
    if (!id->hasAuthority()) {
        Log::Warning("Command " + name + " not sent: this client does not own " + gameObject().name + ".");
        return;
    }
    client->SendCommand(*id, id->IndexOf(this), name, arguments);
}

CommandResult NetworkBehaviour::InvokeCommand(const std::string& name, NetReader& arguments, int senderConnectionId,
                                              std::string* refusal) {
    const CommandRegistry::Handler* handler = CommandRegistry::Find(*this, name);
    // Tested before the server check, so an unregistered name is malformed on a client too.
    if (!handler) {
        arguments.Fail("unknown command");
        return CommandResult::Malformed;
    }
    if (!isServer()) {
        Log::Error("Command " + name + " called on client.");
        return CommandResult::Refused;
    }
    auto refuse = [&](const std::string& why) {
        if (refusal) *refusal = why;
        else Log::Warning(why);
        return CommandResult::Refused;
    };
    const NetworkIdentity* id = identity_.Get();
    // isServer() held above, so id is not null. The sender is tested against kNoConnection by
    // itself, so -1 is refused even where the owner id is -1 as well.
    if (senderConnectionId == kNoConnection || id->ownerConnectionId() != senderConnectionId)
        return refuse("Command " + name + " refused: connection " + std::to_string(senderConnectionId) +
                      " does not own " + gameObject().name + ".");
    std::string why;
    const CommandResult result = (*handler)(*this, arguments, senderConnectionId, why);
    if (result == CommandResult::Malformed || arguments.failed()) {
        // Fail keeps an earlier reason, so this text shows only when the handler rejected the
        // arguments without one.
        arguments.Fail("bad command arguments");
        return CommandResult::Malformed;
    }
    // Checked before a refusal is returned: a handler that refuses must still have read all its
    // arguments, or the command counts as malformed.
    if (!arguments.atEnd()) {
        arguments.Fail("trailing bytes after the command");
        return CommandResult::Malformed;
    }
    if (result == CommandResult::Refused) return refuse(why.empty() ? "Command " + name + " refused." : why);
    return CommandResult::Applied;
}

}  // namespace engine
