/*
 * Hooks into googletest's events to snapshot the environment and locale before each suite and each
 * test, and to put them back afterwards. The two snapshots nest: the suite's also covers what is
 * changed between its tests. Each test additionally gets a registry folder that lives from its
 * start event to its end event.
 */
#include "tests/support/test_isolation.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Environment = std::map<std::string, std::string>;

Environment currentEnvironment()
{
    Environment variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos)
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    return variables;
}

void restoreEnvironment(const Environment& wanted)
{
    // Walks a copy, because unsetenv changes environ itself.
    for (const auto& [name, value] : currentEnvironment()) {
        if (!wanted.contains(name))
            unsetenv(name.c_str());
    }
    for (const auto& [name, value] : wanted)
        setenv(name.c_str(), value.c_str(), 1);
}

// What a test or a suite may change, as it was before it.
struct ProcessState {
    Environment environment = currentEnvironment();
    // A null locale only asks for the current one; the text is copied because a later setlocale
    // may overwrite it.
    std::string locale = std::setlocale(LC_ALL, nullptr);

    void restore() const
    {
        restoreEnvironment(environment);
        std::setlocale(LC_ALL, locale.c_str());
    }
};

class TestIsolation : public testing::EmptyTestEventListener {
public:
    void OnTestSuiteStart(const testing::TestSuite&) override { m_beforeSuite.emplace(); }
    void OnTestSuiteEnd(const testing::TestSuite&) override { m_beforeSuite->restore(); }

    void OnTestStart(const testing::TestInfo&) override
    {
        // Taken before the variable is set below, so restoring also brings back the previous
        // registry folder.
        m_beforeTest.emplace();
        // On a file system in memory where there is one: many tests save
        // settings, and syncs to disk would only make them slow.
        m_registry.emplace(memoryFolderParent());
        setenv("ROSTRIX_REGISTRY_DIR", m_registry->path().c_str(), 1);
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        // The variable stops naming the test's folder before that folder is deleted.
        m_beforeTest->restore();
        m_registry.reset();
    }

private:
    std::optional<ProcessState> m_beforeSuite;
    std::optional<ProcessState> m_beforeTest;
    std::optional<TempDir> m_registry;
};

} // namespace

void isolateEachTest()
{
    // The listener list takes ownership and deletes the object.
    testing::UnitTest::GetInstance()->listeners().Append(new TestIsolation);
}
