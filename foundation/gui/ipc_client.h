#pragma once
// A client's start of a conversation with a messaging server.
#include <filesystem>
#include <string>

// Connects to the server listening at the path and asks for the topic. The
// connected socket (not blocking) once the server has said yes; -1 when
// nobody listens there, the server refuses the topic or gives no answer
// within a generous time.
int zvkOpenIPCConversation(const std::filesystem::path& path, const std::string& topic);
