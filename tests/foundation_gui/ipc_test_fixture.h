#pragma once
// What the messaging tests share: a listener that keeps an endpoint's events
// and a fixture with a runtime folder of its own and a recording log.
#include "foundation/gui/ipc.h"
#include "foundation/gui/ipc_server.h"
#include "foundation/ipc_wire.h"
#include "tests/foundation_gui/recording_log.h"
#include "tests/support/modal_recorder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline constexpr int serverId = 501;
inline const std::string familyItem = zvkIPCItem;

struct Message {
    int id;
    std::string item;
    std::string text;
    bool operator==(const Message&) const = default;
};

struct Ended {
    int id;
    int role;
    std::string name;
    bool operator==(const Ended&) const = default;
};

// Keeps the events of an endpoint. Handing them over at once in place of
// queueing lets a test act while the endpoint is still handing out.
class Listener : public wxEvtHandler {
public:
    explicit Listener(bool atOnce = false) : m_atOnce(atOnce)
    {
        Bind(zvkEVT_IPC_MESSAGE, [this](zvkIPCMessageEvent& event) {
            messages.push_back({event.GetId(), event.GetItem(), event.GetString().utf8_string()});
            messageOrigins.push_back({event.GetEventObject(), event.GetExtraLong()});
            if (onMessage)
                onMessage();
        });
        Bind(zvkEVT_IPC_DISCONNECT, [this](wxCommandEvent& event) {
            disconnects.push_back({event.GetId(), event.GetInt(), event.GetString().utf8_string()});
            disconnectOrigins.push_back({event.GetEventObject(), event.GetExtraLong()});
        });
    }

    void QueueEvent(wxEvent* event) override
    {
        if (!m_atOnce)
            return wxEvtHandler::QueueEvent(event);
        ProcessEvent(*event);
        delete event;
    }

    std::vector<Message> messages;
    std::vector<Ended> disconnects;
    // The endpoint and the conversation's serial of each event.
    std::vector<std::pair<wxObject*, long>> messageOrigins;
    std::vector<std::pair<wxObject*, long>> disconnectOrigins;
    std::function<void()> onMessage;

private:
    bool m_atOnce;
};

class IpcTest : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("XDG_RUNTIME_DIR", m_runtime.path().c_str(), 1);
        m_before = wxLog::SetActiveTarget(&m_log);
        wxLog::EnableLogging(true);
    }
    void TearDown() override
    {
        wxLog::EnableLogging(false);
        wxLog::SetActiveTarget(m_before);
        zvkSetIPCPeerUserForTesting(std::nullopt);
    }

    // A server of this process under the program's name, heard by m_listener.
    std::unique_ptr<zvkIPC> StartServer()
    {
        auto server = std::make_unique<zvkIPC>("Rostrix", serverId, 0);
        EXPECT_TRUE(server->IsStarted());
        server->AddListener(&m_listener);
        return server;
    }

    std::size_t LogLinesWith(const std::string& part) const
    {
        return std::count_if(m_log.texts.begin(), m_log.texts.end(),
                             [&](const std::string& text) { return text.find(part) != std::string::npos; });
    }

    TempDir m_runtime;
    RecordingLog m_log;
    wxLog* m_before = nullptr;
    ModalRecorder m_boxes;
    Listener m_listener;
};
