// SPDX-License-Identifier: GPL-3.0-or-later
// The URLs an address book is named by: the user from the URL or given apart, the password
// never from the URL, plain http only to a loopback address.
#include "addressbook/carddav/carddavname.h"

#include "rowname.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Row : NamedRow
{
    QString url;
    QString user;
    QString expected; // "<name> | <account>", or the start of the error
};

class CardDavNameTest : public testing::TestWithParam<Row>
{};

TEST_P(CardDavNameTest, parsesTheName)
{
    const Expected<CardDavTarget> target = CardDavTarget::parse(GetParam().url, GetParam().user);
    const QString read = target ? QString(target->name() + u" | "_s + target->accountName())
                                : QString(u"error: "_s + target.error());
    EXPECT_TRUE(read.startsWith(GetParam().expected)) << read.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Names, CardDavNameTest,
    testing::Values(
        Row{{"userInTheUrl"},
            u"https://ann@dav.example.org/remote.php/dav/addressbooks/users/ann/contacts/"_s,
            u"bob"_s,
            u"https://ann@dav.example.org/remote.php/dav/addressbooks/users/ann/contacts/ | "
            "https://ann@dav.example.org:443"_s},
        Row{{"userGivenApart"},
            u"https://dav.example.org"_s,
            u"bob"_s,
            u"https://bob@dav.example.org/ | https://bob@dav.example.org:443"_s},
        Row{{"portKept"},
            u"https://ann@dav.example.org:8443/dav"_s,
            {},
            u"https://ann@dav.example.org:8443/dav/ | https://ann@dav.example.org:8443"_s},
        Row{{"plainHttpToLoopback"},
            u"http://ann@127.0.0.1:5232/"_s,
            {},
            u"http://ann@127.0.0.1:5232/ | http://ann@127.0.0.1:5232"_s},
        Row{{"plainHttpElsewhereRefused"},
            u"http://ann@dav.example.org/"_s,
            {},
            u"error: http://ann@dav.example.org/: plain http:// is taken only for a loopback"_s},
        Row{{"passwordInTheUrlRefusedUnshown"},
            u"https://ann:hunter2@dav.example.org/"_s,
            {},
            u"error: https://ann@dav.example.org/: the address holds a password"_s},
        Row{{"noHostRefused"},
            u"https:///contacts/"_s,
            {},
            u"error: https:///contacts/: not a valid"_s}),
    RowName());

} // namespace
