// The peer side of the messaging tests (see ipc_peer.h).
#include "foundation/gui/ipc.h"
#include "foundation/ipc_wire.h"
#include "foundation/modal_hook.h"
#include "tests/foundation_gui/ipc_peer.h"
#include "tests/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/ipc.h>

#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// The endpoint's id in this process; it heads the event lines, so a test expects
// "message\t4242\t..." from its peer.
constexpr int peerEventId = 4242;

void report(const std::string& line)
{
    const std::string text = line + "\n";
    (void)!write(peerReportFd, text.data(), text.size());
}

// An empty line gives one empty field and a closing tab gives an empty last one: "send\tsecond\t"
// becomes {"send", "second", ""}. Run relies on there being a first field.
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // For the last field tab is npos, so the count is larger than what is left and substr runs
        // to the end of the line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

std::string fromHex(const std::string& hex)
{
    std::string bytes;
    // Two digits make a byte: "41ff42" gives the bytes 41, ff and 42. A single digit left at the
    // end is dropped, and an empty string gives no bytes.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

class Script;

// A connection that is not an endpoint's, for wire forms the endpoint never
// sends.
class RawConnection : public wxConnection {
public:
    // Refers to the owner's own pointer, so that OnDisconnect can clear it and later commands find
    // null in place of a deleted connection.
    explicit RawConnection(RawConnection*& self) : m_self(self) { }
    bool OnAdvise(const wxString&, const wxString& item, const void* data, size_t size, wxIPCFormat) override
    {
        // The bytes are reported at their full size, so a closing zero sent by the server is part
        // of the line and a test can check for it.
        report("rawadvise\t" + item.utf8_string() + "\t" + std::string(static_cast<const char*>(data), size));
        return true;
    }
    bool OnDisconnect() override
    {
        report("rawdisconnect");
        // Cleared before the delete, because m_self is a member and is gone with the object.
        m_self = nullptr;
        delete this;
        return true;
    }

private:
    RawConnection*& m_self;
};

class RawClient : public wxClient {
public:
    explicit RawClient(RawConnection*& connection) : m_connection(connection) { }
    // wx calls this once the server has accepted the topic and hands the object back from
    // MakeConnection; a refusal makes no connection.
    wxConnectionBase* OnMakeConnection() override { return new RawConnection(m_connection); }

private:
    RawConnection*& m_connection;
};

std::string toHex(const void* data, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<const unsigned char*>(data)[i];
        // The byte is unsigned, so the shift brings in no sign bits: 0xd0 gives 13 and then 0,
        // written "d0".
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

// A server of wx's own, as a program of the family runs it.
class RawServerConnection : public wxConnection {
public:
    explicit RawServerConnection(RawServerConnection*& self) : m_self(self) { }
    // The data goes out as hex because a zero or a line feed in it would break up the report line.
    bool OnPoke(const wxString&, const wxString& item, const void* data, size_t size, wxIPCFormat) override
    {
        report("rawserverpoke\t" + item.utf8_string() + "\t" + toHex(data, size));
        return true;
    }
    bool OnExecute(const wxString&, const void* data, size_t size, wxIPCFormat) override
    {
        report("rawserverexec\t" + toHex(data, size));
        return true;
    }
    bool OnDisconnect() override
    {
        report("rawserverdisconnect");
        m_self = nullptr;
        delete this;
        return true;
    }

private:
    RawServerConnection*& m_self;
};

class RawServer : public wxServer {
public:
    explicit RawServer(RawServerConnection*& connection) : m_connection(connection) { }
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override
    {
        // A null result makes wx refuse the conversation, as an endpoint does with a foreign
        // topic.
        if (topic.utf8_string() != zvkIPCTopic)
            return nullptr;
        m_connection = new RawServerConnection(m_connection);
        return m_connection;
    }

private:
    RawServerConnection*& m_connection;
};

// Runs the test's command lines against an endpoint or wx's own classes. A command answers with
// its name and 1 or 0, while events write lines of their own in between, so a reader has to tell
// lines by their first field. The command "quit" and unknown commands write nothing.
class Script : public wxEvtHandler {
public:
    Script()
    {
        m_ipc.AddListener(this);
        Bind(zvkEVT_IPC_MESSAGE, [](zvkIPCMessageEvent& event) {
            report("message\t" + std::to_string(event.GetId()) + "\t" + event.GetItem() + "\t" +
                   event.GetString().utf8_string());
        });
        Bind(zvkEVT_IPC_DISCONNECT, [](wxCommandEvent& event) {
            report("disconnect\t" + std::to_string(event.GetId()) + "\t" + std::to_string(event.GetInt()) + "\t" +
                   event.GetString().utf8_string());
        });
        // A box becomes a report line and gets a default answer, so the test sees it and nobody
        // has to press a button.
        zvkSetModalHook([](const zvkModalRequest& request) {
            report("box\t" + request.text);
            return zvkModalAnswer{};
        });
        // Step reads until nothing is left; a blocking read would stop there and hold up the event
        // loop that the endpoint needs.
        fcntl(peerCommandFd, F_SETFL, O_NONBLOCK);
    }
    ~Script() override
    {
        // The connections are held by bare pointers. One that has ended has set its pointer to
        // null, and deleting null does nothing.
        delete m_raw;
        delete m_rawServerConnection;
        m_ipc.RemoveListener(this);
        zvkSetModalHook({});
    }

    // Runs the commands that have come; true once told to end.
    bool Step()
    {
        char buffer[4096];
        ssize_t count;
        // A negative count means nothing more for now and ends the loop. A command cut at the
        // buffer's end waits in m_partial for its line feed.
        while ((count = read(peerCommandFd, buffer, sizeof buffer)) > 0)
            m_partial.append(buffer, static_cast<std::size_t>(count));
        // Zero is the end of the input: the test has closed its side, so the peer ends even
        // without "quit".
        if (count == 0)
            return true;
        std::size_t end;
        while ((end = m_partial.find('\n')) != std::string::npos) {
            const std::vector<std::string> fields = splitTabs(m_partial.substr(0, end));
            m_partial.erase(0, end + 1);
            if (!Run(fields))
                return true;
        }
        return false;
    }

private:
    static std::string flag(bool value) { return value ? "1" : "0"; }

    bool Run(const std::vector<std::string>& fields)
    {
        const std::string& command = fields[0];
        // A field left out reads as empty, so "rawexec" and "rawexec\t" both send no bytes.
        const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
        if (command == "quit")
            return false;
        if (command == "server" || command == "client")
            report(command + "\t" + flag(m_ipc.Start(field(1), command == "server" ? 0 : 1)));
        else if (command == "advise")
            report("advise\t" + flag(m_ipc.StartAdvise(field(1))));
        else if (command == "send")
            report("send\t" + flag(m_ipc.SendMessage(field(1), field(2))));
        else if (command == "stop") {
            m_ipc.Stop();
            report("stop\t1");
        } else if (command == "raw") {
            m_rawClient = std::make_unique<RawClient>(m_raw);
            // The cast holds because RawClient makes nothing but RawConnection objects. A refused
            // topic leaves null, reported as "raw\t0".
            m_raw = static_cast<RawConnection*>(
                m_rawClient->MakeConnection("localhost", wxString::FromUTF8(zvkIPCServicePath(field(1))->c_str()),
                                            wxString::FromUTF8(field(2))));
            report("raw\t" + flag(m_raw != nullptr));
        } else if (command == "rawpoke") {
            const std::string bytes = fromHex(field(2));
            report("rawpoke\t" +
                   flag(m_raw && m_raw->Poke(wxString::FromUTF8(field(1)), bytes.data(), bytes.size(), wxIPC_TEXT)));
        } else if (command == "rawexec") {
            const std::string bytes = fromHex(field(1));
            report("rawexec\t" + flag(m_raw && m_raw->Execute(bytes.data(), bytes.size(), wxIPC_TEXT)));
        } else if (command == "rawrequest") {
            report("rawrequest\t" + flag(m_raw && m_raw->Request(wxString::FromUTF8(field(1))) != nullptr));
        } else if (command == "rawstartadvise") {
            report("rawstartadvise\t" + flag(m_raw && m_raw->StartAdvise(wxString::FromUTF8(field(1)))));
        } else if (command == "rawserver") {
            m_rawServer = std::make_unique<RawServer>(m_rawServerConnection);
            report("rawserver\t" + flag(m_rawServer->Create(wxString::FromUTF8(zvkIPCServicePath(field(1))->c_str()))));
        } else if (command == "rawserveradvise") {
            // The size counts the closing zero: "done" is sent as five bytes.
            const std::string text = field(2);
            report("rawserveradvise\t" +
                   flag(m_rawServerConnection &&
                        m_rawServerConnection->Advise(wxString::FromUTF8(field(1)), text.c_str(), text.size() + 1,
                                                      wxIPC_TEXT)));
        }
        return true;
    }

    zvkIPC m_ipc{peerEventId};
    std::unique_ptr<RawClient> m_rawClient;
    // Not owning in the usual sense: the connection deletes itself when the other side ends, and
    // the destructor deletes one that is still open.
    RawConnection* m_raw = nullptr;
    std::unique_ptr<RawServer> m_rawServer;
    RawServerConnection* m_rawServerConnection = nullptr;
    std::string m_partial;
};

} // namespace

// The test program doubles as the peer: a plain run skips this test, and a process started with
// the variable set serves commands here until "quit", the end of input or ten minutes, whichever
// comes first.
TEST(IpcPeer, Run)
{
    if (!std::getenv(peerVariable))
        GTEST_SKIP() << "runs only as the peer of a messaging test";
    Script script;
    WaitFor([&] { return script.Step(); }, 600000);
}
