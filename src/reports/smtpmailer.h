#pragma once

#include <string>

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
    long timeoutSeconds = 30;
};

// One message: plain text and HTML with the same content.
struct MailMessage {
    std::string to;
    std::string cc; // empty: none
    std::string subject;
    std::string text;
    std::string html;
};

// Sends messages through one SMTP server, keeping one connection open for all of them.
class SmtpMailer
{
public:
    explicit SmtpMailer(SmtpServer server);
    ~SmtpMailer();
    SmtpMailer(const SmtpMailer &) = delete;
    SmtpMailer &operator=(const SmtpMailer &) = delete;

    // True when the server accepted the message for every recipient; otherwise false with
    // the reason in `error`.
    bool Send(const MailMessage &message, std::string &error);
    // Whether the last Send failed because the server refused the user name or password.
    bool LoginRefused() const { return m_loginRefused; }

    // One "@" with text on both sides, and no spaces, line breaks, commas or angle brackets.
    static bool PlausibleAddress(const std::string &address);
    // This machine's own names: the only servers that may be reached without encryption.
    static bool IsLocalHost(const std::string &host);
    // A header text as RFC 2047 encoded words when it is not plain ASCII; line breaks never
    // survive.
    static std::string EncodeHeaderText(const std::string &text);

private:
    // Whether the message can go: the library started, the addresses plausible, encryption
    // where the server is not this computer.
    bool Check(const MailMessage &message, std::string &error) const;
    void SetUpConnection();

    SmtpServer m_server;
    CURL *m_curl;
    bool m_loginRefused = false;
};
