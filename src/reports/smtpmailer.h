#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <vector>

typedef void CURL;

// Where mail goes out: an SMTP server, how the connection is secured, and who sends.
struct SmtpServer {
    enum class Security { StartTls = 0, Tls = 1, None = 2 };
    std::string host;
    int port = 587;
    Security security = Security::StartTls;
    std::string user; // empty: no login
    std::string password;
    std::string from;
    std::string caFile; // certificates to trust besides the system's; empty for the system's
    // How long the server may keep silent (to connect, to answer a command, while the message
    // goes out); a message gets at most twice as long in all.
    long timeoutSeconds = 30;
};

// One message: plain text and HTML with the same content.
struct MailMessage {
    std::vector<std::string> to; // each receives the message
    std::string cc;              // empty: none
    std::string subject;
    std::string text;
    std::string html;
};

// Sends messages through one SMTP server, keeping one connection open for all of them while it
// works. A connection on which a message failed is never used again, nor asked to QUIT: the
// next message opens a new one. Destruction says QUIT on a working connection and waits a few
// seconds at most for the answer.
class SmtpMailer
{
public:
    explicit SmtpMailer(SmtpServer server);
    ~SmtpMailer();
    SmtpMailer(const SmtpMailer &) = delete;
    SmtpMailer &operator=(const SmtpMailer &) = delete;

    // Why the last send failed.
    enum class Failure {
        None,
        Cancelled,        // the cancel flag was set
        LoginRefused,     // the server refused the user name or password
        NoAnswer,         // the server did not answer for the timeout
        ConnectionClosed, // the server closed the connection
        Unreachable,      // no connection to the server
        Security,         // the secure connection failed (certificate, TLS)
        Refused,          // the server refused the sender, a recipient or the message
        Other
    };

    // True when the server accepted the message for every recipient; otherwise false with
    // libcurl's words (or ours) in `error`.
    bool send(const MailMessage &message, std::string &error);
    Failure lastFailure() const { return m_failure; }
    bool loginRefused() const { return m_failure == Failure::LoginRefused; }
    // Whether the last failed send had handed the whole message to the server before the
    // failure: the server may have it, and sending it again may deliver it twice.
    bool mayHaveBeenDelivered() const { return m_bodySent; }
    // The recipient the server refused when the last send failed on one; otherwise empty.
    const std::string &refusedRecipient() const { return m_refusedRecipient; }
    // While `flag` is set, a message on its way stops within a second, and none starts.
    void setCancelFlag(const std::atomic<bool> *flag) { m_cancel = flag; }

    // The addresses of a field that may hold several, separated by ";" or ",": each trimmed,
    // the plausible ones in `valid`, the others in `refused`; empty pieces are skipped.
    static void splitAddresses(const std::string &field, std::vector<std::string> &valid,
                               std::vector<std::string> &refused);

    // One "@" with text on both sides, and no spaces, line breaks, commas or angle brackets.
    static bool plausibleAddress(const std::string &address);
    // This machine's own names: the only servers that may be reached without encryption.
    static bool isLocalHost(const std::string &host);
    // A header text as RFC 2047 encoded words when it is not plain ASCII; line breaks never
    // survive.
    static std::string encodeHeaderText(const std::string &text);

private:
    // Whether the message can go: the library started, the addresses plausible, encryption
    // where the server is not this computer.
    bool check(const MailMessage &message, std::string &error) const;
    void setUpConnection();

    // Cuts every connection open now: whatever libcurl waits for on it ends at once, and
    // libcurl sees it as dead instead of using it again or saying QUIT on it.
    void cutConnections();

    static int onProgress(void *mailer, long long downloadTotal, long long downloaded,
                          long long uploadTotal, long long uploaded);
    struct Callbacks; // libcurl's callbacks for the protocol's lines and the sockets
    friend struct Callbacks;
    static Failure failureOf(int code, const std::string &detail);

    SmtpServer m_server;
    CURL *m_curl;
    Failure m_failure = Failure::None;
    bool m_bodySent = false;
    std::string m_lastRecipient;    // of the last RCPT command sent
    std::string m_refusedRecipient; // see refusedRecipient()
    const std::atomic<bool> *m_cancel = nullptr;
    // The sockets libcurl has open, for cutConnections (also from a thread of its own).
    std::mutex m_socketsMutex;
    std::set<int> m_sockets;
};
