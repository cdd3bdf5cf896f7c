#include "smtpmailer.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <thread>

namespace
{
const char base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(const std::string &bytes)
{
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0})
            out += base64Alphabet[(n >> shift) & 63];
    }
    if (i < bytes.size()) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += base64Alphabet[(n >> 18) & 63];
        out += base64Alphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? base64Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// RFC 5322's date, in English whatever the locale.
std::string mailDate()
{
    static const char *days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long offset = local.tm_gmtoff / 60;
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld",
                  days[local.tm_wday], local.tm_mday, months[local.tm_mon], local.tm_year + 1900,
                  local.tm_hour, local.tm_min, local.tm_sec, offset < 0 ? '-' : '+',
                  std::labs(offset) / 60, std::labs(offset) % 60);
    return text;
}

std::string messageId(const std::string &from)
{
    std::random_device random;
    char id[40];
    std::snprintf(id, sizeof id, "%08x%08x%08x", random(), random(), random());
    const size_t at = from.find('@');
    return "<" + std::string(id) + "@" +
           (at == std::string::npos ? "localhost" : from.substr(at + 1)) + ">";
}

// How long a working server has to answer QUIT at the end of a run.
constexpr long quitSeconds = 3;

struct SList {
    curl_slist *list = nullptr;
    ~SList() { curl_slist_free_all(list); }
    void add(const std::string &line) { list = curl_slist_append(list, line.c_str()); }
};
} // namespace

struct SmtpMailer::Callbacks {
    // Notes the recipient of each RCPT command, so that a refusal can name it. Nothing else of
    // the conversation is kept (the login goes by here too).
    static int onDebug(CURL *, curl_infotype type, char *data, size_t size, void *mailer)
    {
        static const std::string rcpt = "RCPT TO:<";
        if (type != CURLINFO_HEADER_OUT || size < rcpt.size() ||
            std::string(data, rcpt.size()) != rcpt)
            return 0;
        const std::string line(data + rcpt.size(), size - rcpt.size());
        static_cast<SmtpMailer *>(mailer)->m_lastRecipient = line.substr(0, line.find('>'));
        return 0;
    }
    static curl_socket_t onOpenSocket(void *mailer, curlsocktype, curl_sockaddr *address)
    {
        auto *self = static_cast<SmtpMailer *>(mailer);
        std::lock_guard lock(self->m_socketsMutex);
        const int socket =
            ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (socket < 0)
            return CURL_SOCKET_BAD;
        self->m_sockets.insert(socket);
        return socket;
    }
    // Under the lock, so that cutConnections() never reaches a number the system gave anew.
    static int onCloseSocket(void *mailer, curl_socket_t socket)
    {
        auto *self = static_cast<SmtpMailer *>(mailer);
        std::lock_guard lock(self->m_socketsMutex);
        self->m_sockets.erase(socket);
        return ::close(socket);
    }
};

SmtpMailer::SmtpMailer(SmtpServer server) : m_server(std::move(server)), m_curl(curl_easy_init())
{
    if (!m_curl)
        return;
    curl_easy_setopt(m_curl, CURLOPT_OPENSOCKETFUNCTION, &Callbacks::onOpenSocket);
    curl_easy_setopt(m_curl, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_CLOSESOCKETFUNCTION, &Callbacks::onCloseSocket);
    curl_easy_setopt(m_curl, CURLOPT_CLOSESOCKETDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_DEBUGFUNCTION, &Callbacks::onDebug);
    curl_easy_setopt(m_curl, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_VERBOSE, 1L); // for onDebug only: nothing is printed
}

SmtpMailer::~SmtpMailer()
{
    if (!m_curl)
        return;
    // A connection that failed was cut at once; after a Cancel, no QUIT either.
    if (m_cancel && m_cancel->load())
        cutConnections();
    bool open = false;
    {
        std::lock_guard lock(m_socketsMutex);
        open = !m_sockets.empty();
    }
    if (!open) {
        curl_easy_cleanup(m_curl);
        return;
    }
    // libcurl says QUIT and waits for the answer: a few seconds at most, then the connection
    // is cut under it.
    std::mutex mutex;
    std::condition_variable cleanedUp;
    bool done = false;
    std::thread guard([&] {
        std::unique_lock lock(mutex);
        if (!cleanedUp.wait_for(
                lock, std::chrono::seconds(std::min(m_server.timeoutSeconds, quitSeconds)),
                [&] { return done; }))
            cutConnections();
    });
    curl_easy_cleanup(m_curl);
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    cleanedUp.notify_one();
    guard.join();
}

void SmtpMailer::cutConnections()
{
    std::lock_guard lock(m_socketsMutex);
    for (int socket : m_sockets)
        ::shutdown(socket, SHUT_RDWR);
}

bool SmtpMailer::plausibleAddress(const std::string &address)
{
    const size_t at = address.find('@');
    return at != std::string::npos && at > 0 && at + 1 < address.size() &&
           address.find('@', at + 1) == std::string::npos &&
           address.find_first_of(" \t\r\n,;<>\"()") == std::string::npos;
}

bool SmtpMailer::isLocalHost(const std::string &host)
{
    return host == "localhost" || host == "127.0.0.1" || host == "::1" || host == "[::1]";
}

std::string SmtpMailer::encodeHeaderText(const std::string &text)
{
    std::string clean;
    for (char ch : text)
        clean += ch == '\r' || ch == '\n' ? ' ' : ch;
    bool plain = true;
    for (char ch : clean)
        plain = plain && static_cast<unsigned char>(ch) >= 0x20 &&
                static_cast<unsigned char>(ch) < 0x7F;
    if (plain)
        return clean;
    // Encoded words of at most 45 bytes each, never splitting a UTF-8 character.
    std::string out;
    size_t start = 0;
    while (start < clean.size()) {
        size_t end = std::min(clean.size(), start + 45);
        while (end < clean.size() && end > start + 1 &&
               (static_cast<unsigned char>(clean[end]) & 0xC0) == 0x80)
            --end;
        if (!out.empty())
            out += ' ';
        out += "=?UTF-8?B?" + base64(clean.substr(start, end - start)) + "?=";
        start = end;
    }
    return out;
}

bool SmtpMailer::check(const MailMessage &message, std::string &error) const
{
    if (!m_curl) {
        error = "the mail library could not be started";
        return false;
    }
    if (m_server.security == SmtpServer::Security::None && !isLocalHost(m_server.host)) {
        error = "unencrypted mail may only go to a server on this computer";
        return false;
    }
    if (message.to.empty()) {
        error = "no recipient";
        return false;
    }
    std::vector<const std::string *> addresses = {&m_server.from};
    for (const std::string &to : message.to)
        addresses.push_back(&to);
    if (!message.cc.empty())
        addresses.push_back(&message.cc);
    for (const std::string *address : addresses)
        if (!plausibleAddress(*address)) {
            error = "\"" + *address + "\" is not an e-mail address";
            return false;
        }
    return true;
}

void SmtpMailer::setUpConnection()
{
    CURL *curl = m_curl;
    const bool tls = m_server.security == SmtpServer::Security::Tls;
    const std::string url = std::string(tls ? "smtps://" : "smtp://") + m_server.host + ":" +
                            std::to_string(m_server.port);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str()); // libcurl keeps a copy
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Called at least once a second, also while the server is silent: a Cancel stops the
    // message in the middle, and the callback sees how much of the body has gone out.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &SmtpMailer::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // A server that stops answering ends the message rather than the program: no wait lasts
    // longer than the time-out, and no message takes longer than twice the time-out in all.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, m_server.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, m_server.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, m_server.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 2 * m_server.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     m_server.security == SmtpServer::Security::None
                         ? static_cast<long>(CURLUSESSL_NONE)
                         : static_cast<long>(CURLUSESSL_ALL));
    if (!m_server.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, m_server.caFile.c_str());
    if (!m_server.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, m_server.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, m_server.password.c_str());
    }
}

namespace
{

// The body: multipart/alternative, the plain text first and the HTML last (the one readers
// prefer). The caller frees it.
curl_mime *messageBody(CURL *curl, const MailMessage &message, SList &partHeaders)
{
    curl_mime *mime = curl_mime_init(curl);
    curl_mime *alternative = curl_mime_init(curl);
    const std::array<std::pair<const std::string *, const char *>, 2> parts = {
        {{&message.text, "text/plain; charset=UTF-8"},
         {&message.html, "text/html; charset=UTF-8"}}};
    for (const auto &[body, type] : parts) {
        curl_mimepart *part = curl_mime_addpart(alternative);
        curl_mime_data(part, body->data(), body->size());
        curl_mime_type(part, type);
        curl_mime_encoder(part, "quoted-printable");
    }
    curl_mimepart *part = curl_mime_addpart(mime);
    curl_mime_subparts(part, alternative);
    curl_mime_type(part, "multipart/alternative");
    partHeaders.add("Content-Disposition: inline");
    curl_mime_headers(part, partHeaders.list, 0);
    return mime;
}

} // namespace

bool SmtpMailer::send(const MailMessage &message, std::string &error)
{
    m_failure = Failure::None;
    m_bodySent = false;
    m_lastRecipient.clear();
    m_refusedRecipient.clear();
    if (m_cancel && m_cancel->load()) {
        m_failure = Failure::Cancelled;
        error = "cancelled";
        return false;
    }
    if (!check(message, error)) {
        m_failure = Failure::Refused;
        return false;
    }
    CURL *curl = m_curl;
    setUpConnection();
    const std::string from = "<" + m_server.from + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    SList recipients;
    std::string toHeader;
    for (const std::string &to : message.to) {
        recipients.add("<" + to + ">");
        toHeader += (toHeader.empty() ? "" : ", ") + to;
    }
    if (!message.cc.empty())
        recipients.add("<" + message.cc + ">");
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.list);

    SList headers;
    headers.add("Date: " + mailDate());
    headers.add("Message-ID: " + messageId(m_server.from));
    headers.add("From: " + m_server.from);
    headers.add("To: " + toHeader);
    if (!message.cc.empty())
        headers.add("Cc: " + message.cc);
    headers.add("Subject: " + encodeHeaderText(message.subject));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list);

    SList partHeaders;
    curl_mime *mime = messageBody(curl, message, partHeaders);
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);

    char detail[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
    curl_mime_free(mime);
    if (result == CURLE_OK)
        return true;
    m_failure = failureOf(result, detail);
    // Part of the body went out and the server's last word is still its invitation to send
    // it (354): whatever happened, the server may hold the whole message.
    curl_off_t uploaded = 0;
    long lastAnswer = 0;
    curl_easy_getinfo(curl, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &lastAnswer);
    m_bodySent = uploaded > 0 && lastAnswer == 354;
    error = detail[0] ? detail : curl_easy_strerror(result);
    // libcurl says "RCPT failed: 550" for the first recipient the server refused, which is
    // the last one it asked for.
    if (error.rfind("RCPT failed", 0) == 0)
        m_refusedRecipient = m_lastRecipient;
    // Whatever the server does next on this connection (answer late, never answer), it is not
    // waited for: the next message opens a new one.
    cutConnections();
    return false;
}

int SmtpMailer::onProgress(void *mailer, long long, long long, long long, long long)
{
    auto *self = static_cast<SmtpMailer *>(mailer);
    return self->m_cancel && self->m_cancel->load() ? 1 : 0;
}

SmtpMailer::Failure SmtpMailer::failureOf(int code, const std::string &detail)
{
    // libcurl says "MAIL failed: 550", "RCPT failed: 550" or "DATA failed: 554" when the
    // server answered with a refusal.
    if (detail.find(" failed: ") != std::string::npos)
        return Failure::Refused;
    switch (static_cast<CURLcode>(code)) {
    case CURLE_ABORTED_BY_CALLBACK:
        return Failure::Cancelled;
    case CURLE_LOGIN_DENIED:
        return Failure::LoginRefused;
    case CURLE_OPERATION_TIMEDOUT:
        return Failure::NoAnswer;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_WEIRD_SERVER_REPLY:
        return Failure::ConnectionClosed;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return Failure::Unreachable;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_USE_SSL_FAILED:
        return Failure::Security;
    case CURLE_QUOTE_ERROR:
    case CURLE_UPLOAD_FAILED:
        return Failure::Refused;
    default:
        return Failure::Other;
    }
}

void SmtpMailer::splitAddresses(const std::string &field, std::vector<std::string> &valid,
                                std::vector<std::string> &refused)
{
    size_t start = 0;
    while (start <= field.size()) {
        size_t end = field.find_first_of(";,", start);
        if (end == std::string::npos)
            end = field.size();
        std::string piece = field.substr(start, end - start);
        const size_t first = piece.find_first_not_of(" \t\r\n");
        const size_t last = piece.find_last_not_of(" \t\r\n");
        piece = first == std::string::npos ? std::string() : piece.substr(first, last - first + 1);
        if (!piece.empty())
            (plausibleAddress(piece) ? valid : refused).push_back(piece);
        start = end + 1;
    }
}
