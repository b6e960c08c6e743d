#pragma once
// Reads a written message file back the way a mail program would: the top headers (folded
// lines joined), the parts of a multipart/mixed body with their headers, and base64 bodies
// decoded. Only what the outbox writes is understood; anything else reads as missing.

#include <dirent.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

struct MailPartReadBack {
    std::map<std::string, std::string> m_Headers;  // names lower case, values unfolded
    std::string m_Body;                            // decoded when base64
};

struct MailReadBack {
    bool m_Ok = false;
    std::vector<std::string> m_RawHeaderLines;  // as written, folded lines apart
    std::map<std::string, std::string> m_Headers;
    std::vector<MailPartReadBack> m_Parts;
};

inline std::string mail_test_decode_base64(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    std::string out;
    int bits = 0, have = 0;
    for (char c : text) {
        const int v = value(c);
        if (v < 0)
            continue;
        bits = (bits << 6) | v;
        have += 6;
        if (have >= 8) {
            have -= 8;
            out += char((bits >> have) & 0xFF);
        }
    }
    return out;
}

// Headers up to the blank line; `rest` receives what follows it.
inline std::map<std::string, std::string> mail_test_headers(const std::string& text, std::string* rest,
                                                            std::vector<std::string>* raw = nullptr) {
    std::map<std::string, std::string> headers;
    size_t at = 0;
    std::string last;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 2;
        if (line.empty())
            break;
        if (raw != nullptr)
            raw->push_back(line);
        if ((line[0] == ' ' || line[0] == '\t') && !last.empty()) {
            headers[last] += line;  // unfolding takes out only the line break
            continue;
        }
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        last = line.substr(0, colon);
        std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        size_t v = colon + 1;
        while (v < line.size() && line[v] == ' ')
            ++v;
        headers[last] = line.substr(v);
    }
    if (rest != nullptr)
        *rest = at <= text.size() ? text.substr(at) : std::string();
    return headers;
}

inline MailReadBack mail_test_read(const std::string& text) {
    MailReadBack mail;
    std::string body;
    mail.m_Headers = mail_test_headers(text, &body, &mail.m_RawHeaderLines);
    const std::string type = mail.m_Headers["content-type"];
    const size_t b = type.find("boundary=\"");
    if (type.rfind("multipart/mixed;", 0) != 0 || b == std::string::npos)
        return mail;
    const size_t e = type.find('"', b + 10);
    const std::string delimiter = "\r\n--" + type.substr(b + 10, e - b - 10);
    size_t at = body.find(delimiter);
    while (at != std::string::npos) {
        at += delimiter.size();
        if (body.compare(at, 2, "--") == 0) {
            mail.m_Ok = true;
            break;
        }
        at += 2;  // the line's CRLF
        const size_t next = body.find(delimiter, at);
        if (next == std::string::npos)
            break;
        MailPartReadBack part;
        std::string content;
        part.m_Headers = mail_test_headers(body.substr(at, next - at), &content);
        part.m_Body =
            part.m_Headers["content-transfer-encoding"] == "base64" ? mail_test_decode_base64(content) : content;
        mail.m_Parts.push_back(part);
        at = next;
    }
    return mail;
}

// The ".eml" files of a folder, in name order.
inline std::vector<std::string> mail_test_files(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".eml") == 0)
                names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}
