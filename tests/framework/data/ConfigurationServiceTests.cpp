/*
 * Checks that connection settings are answered as text, with "N/A" when the key or the whole
 * connection entry is absent or Init has not run. Service() builds its object on a loader that
 * knows only the id "connection", calls Init and returns it by value; a null argument stands for
 * no entry.
 */
#include "framework/data/ConfigurationService.h"

#include "framework/core/DataTree.h"

#include <gtest/gtest.h>

using Vostrel::Data::ConfigurationService;
using Vostrel::Data::DataElement;

namespace {

ConfigurationService Service(const char* connection)
{
    ConfigurationService service([connection](std::string_view id) {
        return id == "connection" && connection ? DataElement::Parse(connection) : DataElement::Null();
    });
    service.Init();
    return service;
}

TEST(ConfigurationServiceTest, AnswersTheConnectionKeysOrNA)
{
    const ConfigurationService service = Service(R"({"server": "https://game.example", "port": 443})");
    EXPECT_EQ(service.GetServerUrl(), "https://game.example");
    // The JSON number comes back as text.
    EXPECT_EQ(service.GetConfigParam("port"), "443");
    EXPECT_EQ(service.GetConfigParam("serverDev"), "N/A");
    EXPECT_NE(service.GetConfigParam("serverDev"), service.GetServerUrl());

    EXPECT_EQ(Service(nullptr).GetServerUrl(), "N/A");
    EXPECT_EQ(ConfigurationService().GetServerUrl(), "N/A") << "before Init";
}

} // namespace
