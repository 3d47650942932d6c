/*
 * Moves requests, payloads and descriptors over a connected socket as raw bytes. A message is one
 * fixed-size Header, sent by a call that can carry a descriptor beside it, and then a payload
 * whose length the header gives. Both ends must keep to that order, since nothing in the stream
 * marks where a message starts. Greetings and payloads go through SendBytes and ReceiveBytes,
 * which loop until the full count has passed.
 */
#include "platform/link/wire.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace zelto::platform::link {

namespace {

// 16 MiB, compared with the announced size before ReceiveMessage allocates.
constexpr std::size_t maxPayload = 16 << 20;

struct Header {
    Request request;
    std::size_t payloadSize = 0;
};

// A header, with room for one descriptor beside it.
struct Envelope {
    Header header;
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int))> control{};
    // These pointers lead to members of the same object, so an Envelope must not be copied or
    // moved.
    iovec bytes{.iov_base = &header, .iov_len = sizeof header};
    msghdr message{
        .msg_iov = &bytes, .msg_iovlen = 1, .msg_control = &control, .msg_controllen = sizeof control};
};

// Its layout never changes, so that every build understands it. No build's first request is shorter, so
// waiting for one never hangs on a program that sends none.
struct Greeting {
    std::array<char, 8> word{'Z', 'E', 'L', 'T', 'O', 'B', 'I', 'N'};
    std::uint64_t build = ZELTO_BUILD;

    bool operator==(const Greeting&) const = default;
};

static_assert(sizeof(Greeting) == 16 && sizeof(Header) >= sizeof(Greeting));

} // namespace

bool SendGreeting(int connection)
{
    const Greeting greeting;
    return SendBytes(connection, &greeting, sizeof greeting);
}

Greeted ReceiveGreeting(int connection)
{
    Greeting greeting{.word = {}, .build = 0};
    if (!ReceiveBytes(connection, &greeting, sizeof greeting))
        return Greeted::Gone;
    // A default Greeting is this build's own, so both the word and the build number have to match.
    return greeting == Greeting{} ? Greeted::SameBuild : Greeted::OtherBuild;
}

bool SendMessage(int connection, const Request& request, std::string_view payload, int descriptor)
{
    Envelope envelope{.header = {request, payload.size()}};
    if (descriptor >= 0) {
        cmsghdr* rights = CMSG_FIRSTHDR(&envelope.message);
        rights->cmsg_len = CMSG_LEN(sizeof descriptor);
        rights->cmsg_level = SOL_SOCKET;
        rights->cmsg_type = SCM_RIGHTS;
        std::memcpy(CMSG_DATA(rights), &descriptor, sizeof descriptor);
    } else {
        // With its full length left in place, sendmsg would read the zeroed buffer as a control
        // message.
        envelope.message.msg_controllen = 0;
    }
    // MSG_NOSIGNAL makes a closed connection an error here instead of a SIGPIPE that ends the
    // process.
    return TEMP_FAILURE_RETRY(sendmsg(connection, &envelope.message, MSG_NOSIGNAL)) == sizeof(Header) &&
           SendBytes(connection, payload.data(), payload.size());
}

std::optional<Message> ReceiveMessage(int connection)
{
    Envelope envelope;
    // The flag sets close-on-exec as the descriptor arrives, so a program started meanwhile cannot
    // inherit it.
    if (TEMP_FAILURE_RETRY(recvmsg(connection, &envelope.message, MSG_CMSG_CLOEXEC)) != sizeof(Header))
        return std::nullopt;

    int descriptor = -1;
    if (const cmsghdr* rights = CMSG_FIRSTHDR(&envelope.message))
        std::memcpy(&descriptor, CMSG_DATA(rights), sizeof descriptor);
    // The descriptor gets its owner before the checks, so the early returns below do not lose it.
    Message message{.request = envelope.header.request, .descriptor = host::Handle(descriptor)};
    // The bytes received overwrite the variant whole, index included, so the index is checked
    // before anything uses the request.
    if (message.request.index() >= std::variant_size_v<Request> || envelope.header.payloadSize > maxPayload)
        return std::nullopt;

    message.payload.resize(envelope.header.payloadSize);
    if (!ReceiveBytes(connection, message.payload.data(), message.payload.size()))
        return std::nullopt;
    return message;
}

bool SendBytes(int connection, const void* bytes, std::size_t size)
{
    for (std::size_t done = 0; done < size;) {
        const char* rest = static_cast<const char*>(bytes) + done;
        const ssize_t count = TEMP_FAILURE_RETRY(send(connection, rest, size - done, MSG_NOSIGNAL));
        if (count <= 0)
            return false;
        done += count;
    }
    return true;
}

bool ReceiveBytes(int connection, void* bytes, std::size_t size)
{
    for (std::size_t done = 0; done < size;) {
        char* rest = static_cast<char*>(bytes) + done;
        const ssize_t count = TEMP_FAILURE_RETRY(recv(connection, rest, size - done, 0));
        // Zero means that the other side has closed; a buffer filled only in part counts as
        // failure.
        if (count <= 0)
            return false;
        done += count;
    }
    return true;
}

} // namespace zelto::platform::link
