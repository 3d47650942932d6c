/*
 * Checks two text files that are read by position or by column: one gives each device its port and
 * speed, the other gives programs their folders. Before each test the fixture attaches the machine
 * and then sets the folders. The tests rewrite a file and query at once, so an answer has to
 * follow the file as it now stands.
 */
#include "lib/frame/folders.h"
#include "lib/frame/ports.h"
#include "tests/support/machine.h"

#include <gtest/gtest.h>

namespace zelto::test {
namespace {

class DevicePorts : public testing::Test {
protected:
    DevicePorts()
    {
        machine.Attach();
        ImpostaCartelle();
    }

    static std::pair<int, int> Of(Dispositivo device)
    {
        const auto [number, baud] = PortaDispositivo(device);
        return {number, baud};
    }

    Machine machine;
};

TEST_F(DevicePorts, WhatIsNotSetHasItsDefault)
{
    // The test has written nothing yet, so this is the pure default: port 1 at 9600.
    EXPECT_EQ(Of(Dispositivo::Merux), std::pair(1, 9600));
    // The first line sets both port and speed. The second sets only the port, so Merux gets 2 but
    // keeps 9600.
    machine.Write("C:\\ZELTO\\DIVOR.DAT", "3:19200\r\n2\r\n\r\n");
    EXPECT_EQ(Of(Dispositivo::Ricezione), std::pair(3, 19200));
    EXPECT_EQ(Of(Dispositivo::Merux), std::pair(2, 9600));
    EXPECT_EQ(Of(Dispositivo::Cantaluce), std::pair(1, 9600));
    EXPECT_EQ(Of(Dispositivo::Stampante).first, 1);
}

TEST_F(DevicePorts, TheFileIsAlwaysWrittenWithSevenLines)
{
    // Eight lines go in and seven come out: the fourth is replaced, the eighth is dropped, and the
    // empty third stays so that later devices keep their line.
    machine.Write("C:\\ZELTO\\DIVOR.DAT", "1\r\n2\r\n\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
    Porte ports = LeggiPorte();
    ports[Dispositivo::Modem] = "2:300";
    ASSERT_TRUE(ScriviPorte(ports));
    EXPECT_EQ(machine.Read("C:\\ZELTO\\DIVOR.DAT"), "1\r\n2\r\n\r\n2:300\r\n5\r\n6\r\n7\r\n");
}

TEST_F(DevicePorts, AProgramsFolderIsFoundByTheStartOfItsName)
{
    const std::string_view path = "C:\\ZELTO\\DATI\\PERCORSI.DAT";
    const std::string header = machine.Read(path);
    // The rows below are appended to this header, so any other length must end the test here.
    ASSERT_EQ(header.size(), 4U);
    // Names fill twelve columns. ROVADO stands first and begins with ROVA, so it wins over the
    // exact row after it. Its folder loses the trailing blanks and gains a backslash.
    machine.Write(path, header + "ROVADO      E:\\PROG  \r\nROVA        F:\\\r\nVAZOV       D:\\\r\n");
    EXPECT_EQ(PercorsoDa("ROVA"), "E:\\PROG\\");
    EXPECT_EQ(PercorsoDa("VAZOV"), "D:\\");
    EXPECT_EQ(PercorsoDa("vazov"), "");

    machine.Remove(path);
    EXPECT_EQ(PercorsoDa("VAZOV"), "");
}

} // namespace
} // namespace zelto::test
