#include <gtest/gtest.h>

#include "platform/calendar.h"
#include "platform/device.h"
#include "platform/digest.h"
#include "platform/text.h"
#include "platform/url.h"
#include "support/platform/time_zone.h"

namespace quillo::platform {
namespace {

TEST(Digest, HashesAndMakesGuids) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_TRUE(isGuid(newGuid()));
    EXPECT_NE(newGuid(), newGuid());
    EXPECT_TRUE(isGuid("0123ABCD-0123-0123-0123-0123456789ab"));
    for (const char* text : {"", "0123abcd-0123-0123-0123-0123456789a", "0123abcd-0123-0123-0123-0123456789abc",
                             "0123abcd-0123-0123-0123-0123456789&x", "0123abcd00123-0123-0123-0123456789ab"}) {
        EXPECT_FALSE(isGuid(text)) << text;
    }
}

TEST(Url, EscapesExactlyWhatTheServersExpect) {
    EXPECT_EQ(percentEncode("az AZ09-_.~*()"), "az%20AZ09-_.~*()");
    EXPECT_EQ(percentEncode("@&;:<>=?\"'/\\!#%+$,{}|^[]`"),
              "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60");
    EXPECT_EQ(percentEncode("\n\x7fé"), "%0a%7f%c3%a9");
    EXPECT_EQ(loggableUrl("https://me:secret@host/a@b?id=1"), "https://host/a@b");
}

TEST(Text, ReadsCsvRecords) {
    using Records = std::vector<std::vector<std::string>>;
    const std::pair<const char*, Records> kCases[] = {
        {"", {}},
        {".1,, u ,", {{".1", "", " u ", ""}}},
        {"a,b\r\n\nc\n", {{"a", "b"}, {"c"}}},
        {"\"a,\n\"\"b\"\"\",\"\",c\"d", {{"a,\n\"b\"", "", "c\"d"}}},
        {"\"never closed,", {{"never closed,"}}},
    };
    for (const auto& [text, records] : kCases) EXPECT_EQ(parseCsv(text), records) << text;
}

TEST(Text, ReadsWholeIntegersOnly) {
    EXPECT_EQ(parseInt(" -12\r\n"), -12);
    for (const char* text : {"", "12a", "1.5", "1 2", "2147483648"}) EXPECT_FALSE(parseInt(text)) << text;
}

TEST(Calendar, ReadsOnlyDatesThatExist) {
    const auto moment = parseIsoTime("2024-03-05T14:03:09Z");
    ASSERT_TRUE(moment);
    EXPECT_EQ(moment->time_since_epoch(), std::chrono::seconds(1709647389));
    EXPECT_EQ(parseHttpDate("Tue, 05 Mar 2024 14:03:09 GMT"), moment);
    EXPECT_EQ(parseCivil("2024-03-05 14:03:09"), toUtc(*moment));
    for (const char* text : {"Wed, 05 Mar 2024 14:03:09 GMT", "Tue, 5 Mar 2024 14:03:09 GMT",
                             "Tue, 05 Mrz 2024 14:03:09 GMT", "Tue, 05 Mar 2024 14:03:09 CET"}) {
        EXPECT_FALSE(parseHttpDate(text)) << text;
    }
    for (const char* text : {"2023-02-29 00:00:00", "2024-03-05 24:00:00", "0000-00-00 00:00:00", "2024-03-05"}) {
        EXPECT_FALSE(parseCivil(text)) << text;
    }
}

TEST(Calendar, StoresADateTheSameInEveryTimeZone) {
    const TimeZone tokyo("Asia/Tokyo");
    const Instant epoch{};
    EXPECT_EQ(formatCivil(toLocal(epoch)), "1970-01-01 09:00:00");
    EXPECT_EQ(fromLocal(toLocal(epoch)), epoch);
    // 621355968000000000 ticks, with bit 63 set.
    EXPECT_EQ(encodeDate(epoch + Ticks(1)), "-8602016068854775807");
    EXPECT_EQ(decodeDate("-8602016068854775807"), epoch + Ticks(1));
    for (const char* text : {"", "soon", "-1", "99999999999999999999"}) EXPECT_FALSE(decodeDate(text)) << text;
}

TEST(Device, TakesLanguageAndRegionFromTheLocale) {
    const std::tuple<const char*, Language, const char*> kCases[] = {
        {"de_AT.UTF-8@euro", Language::German, "AT"},
        {"zh_CN.UTF-8", Language::ChineseSimplified, "CN"},
        {"zh_HK", Language::ChineseTraditional, "HK"},
        {"ru", Language::Russian, ""},
        {"es_419", Language::Spanish, ""},
        {"fil_PH", Language::Unknown, "PH"},
        {"C.UTF-8", Language::Unknown, ""},
        {"", Language::Unknown, ""},
    };
    for (const auto& [locale, language, code] : kCases) {
        EXPECT_EQ(languageOfLocale(locale), language) << locale;
        EXPECT_EQ(regionOfLocale(locale), code) << locale;
    }
}

}  // namespace
}  // namespace quillo::platform
