// What a host sees of the library: its symbols, what it links to, and its registrations.
#include <elf.h>
#include <gmock/gmock.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "platform/namespaces.h"
#include "support/router.h"

namespace test {
namespace {

using testing::IsEmpty;
using Names = std::set<std::string>;

// AddressSanitizer gives each exported variable a marker, and brackets its own table of variables.
bool is_sanitizer_marker(const std::string& name) {
    return name.starts_with("__odr_asan") || name.starts_with("__start_asan_") || name.starts_with("__stop_asan_");
}

// The dynamic tables of the built library.
class LibraryFile {
  public:
    LibraryFile() {
        std::ostringstream bytes;
        bytes << std::ifstream(PLUGIN_PATH, std::ios::binary).rdbuf();
        bytes_ = bytes.str();
    }

    // Each as "name binding", as in exports.txt.
    Names exports() const {
        return exports_where([](const Symbol&) { return true; });
    }

    // Those that the loader would bind to another definition in the process, if it found one first.
    Names replaceable_exports() const {
        return exports_where([](const Symbol& symbol) { return ELF64_ST_VISIBILITY(symbol.st_other) == STV_DEFAULT; });
    }

    Names needed_libraries() const {
        const Section table = section(SHT_DYNAMIC);
        Names names;
        for (const auto& entry : rows<ElfW(Dyn)>(table)) {
            if (entry.d_tag == DT_NEEDED) names.insert(text(table, entry.d_un.d_val));
        }
        return names;
    }

  private:
    using Section = ElfW(Shdr);
    using Symbol = ElfW(Sym);

    Names exports_where(bool (*is_wanted)(const Symbol&)) const {
        const Section table = section(SHT_DYNSYM);
        Names lines;
        for (const auto& symbol : rows<Symbol>(table)) {
            if (symbol.st_shndx == SHN_UNDEF || ELF64_ST_BIND(symbol.st_info) == STB_LOCAL) continue;
            if (is_wanted(symbol)) lines.insert(text(table, symbol.st_name) + " " + binding_of(symbol));
        }
        std::erase_if(lines, is_sanitizer_marker);
        return lines;
    }

    static const char* binding_of(const Symbol& symbol) {
        if (ELF64_ST_BIND(symbol.st_info) == STB_WEAK) return "weak";
        return ELF64_ST_TYPE(symbol.st_info) == STT_OBJECT ? "object" : "strong";
    }

    template <typename Row>
    std::vector<Row> read(std::size_t offset, std::size_t count) const {
        std::vector<Row> result(count);
        bytes_.copy(reinterpret_cast<char*>(result.data()), count * sizeof(Row), offset);
        return result;
    }

    template <typename Row>
    std::vector<Row> rows(const Section& table) const {
        return read<Row>(table.sh_offset, table.sh_size / sizeof(Row));
    }

    std::vector<Section> sections() const {
        const auto header = read<ElfW(Ehdr)>(0, 1).front();
        return read<Section>(header.e_shoff, header.e_shnum);
    }

    Section section(ElfW(Word) type) const {
        for (const Section& each : sections()) {
            if (each.sh_type == type) return each;
        }
        throw std::runtime_error("the library has no section of type " + std::to_string(type));
    }

    std::string text(const Section& table, std::size_t offset) const {
        return &bytes_.at(sections().at(table.sh_link).sh_offset + offset);
    }

    std::string bytes_;
};

Names without(const Names& all, const Names& some) {
    Names rest;
    std::ranges::set_difference(all, some, std::inserter(rest, rest.end()));
    return rest;
}

TEST(Exports, ExportsTheListedNamesAndNothingElse) {
    Names listed;
    std::ifstream list(SOURCE_DIR "/plugin/exports.txt");
    for (std::string line; std::getline(list, line);) listed.insert(line);
    const Names built = LibraryFile().exports();

    EXPECT_THAT(without(listed, built), IsEmpty()) << "listed, but not exported so";
    EXPECT_THAT(without(built, listed), IsEmpty()) << "exported, but not listed so";
    EXPECT_THAT(built, testing::Not(testing::Contains(testing::StartsWith("_Z")))) << "a C++ symbol";
}

TEST(Exports, AHostCanReplaceTheWeakNamesAndNoOthers) {
    const LibraryFile library;
    Names weak = library.exports();
    std::erase_if(weak, [](const std::string& line) { return !line.ends_with(" weak"); });

    EXPECT_THAT(without(weak, library.replaceable_exports()), IsEmpty()) << "cannot be replaced";
    EXPECT_THAT(without(library.replaceable_exports(), weak), IsEmpty()) << "can be replaced";
}

TEST(Exports, LinksToTheLanguageRuntimesAlone) {
    const Names needed = LibraryFile().needed_libraries();
    EXPECT_THAT(needed, testing::Contains(testing::StartsWith("libc.so")));
    EXPECT_THAT(
        needed,
        testing::Each(testing::ContainsRegex(R"(^(lib(c|m|gcc_s|stdc\+\+|c\+\+|c\+\+abi|asan|ubsan)\.so|ld-linux))")));
}

struct Registration {
    std::string entry_point;  // after "yfw_map_reg_"
    std::string tree_name;
    std::string module;  // after "Vexor-RUK-ZQ-"
    std::string top_tag;
    std::string root;  // after "ymap_zo_ocifip_vexorrukzq"
};

void expect_filled_as(const standin::Plugin& plugin, const Registration& expected) {
    int frameworks_own = 0;
    yfw_map_registration record{};
    std::memset(&record, '?', sizeof record);
    std::ranges::fill(record.reserved, &frameworks_own);
    plugin.symbol<void(yfw_map_registration*)>("yfw_map_reg_" + expected.entry_point)(&record);

    const std::vector<std::string> texts = {record.tree_name, record.native_namespace, record.native_top_tag,
                                            record.openconfig_namespace, record.openconfig_top_tag};
    EXPECT_THAT(texts, testing::ElementsAre(expected.tree_name, YFW_NS_NATIVE("Vexor-RUK-ZQ-") + expected.module,
                                            expected.top_tag, "http://openconfig.net/yang/interfaces", "interfaces"));
    EXPECT_EQ(record.to_native_root,
              expected.top_tag == "vrrp"
                  ? plugin.symbol<yfw_map_handler>("ymap_oz_ocifip_openconfigifip_augment_lvla_subinterface")
                  : &ymap_oz_ocif_openconfiginterfaces_lvla_interfaces);
    EXPECT_EQ(record.to_openconfig_root, plugin.symbol<yfw_map_handler>("ymap_zo_ocifip_vexorrukzq" + expected.root));
    EXPECT_THAT(record.reserved, testing::Each(&frameworks_own));
    EXPECT_EQ(record.zero, 0U);
}

TEST(Exports, EachRegistrationFillsItsRecord) {
    const std::vector<Registration> registrations = {
        {"ifip_conf", "IF-IP tree", "ipv4-arp-cfg", "arpgmp", "ipv4arpcfg_lvla_arpgmp"},
        {"ifip_conf_ipv6", "IF-IP tree", "ipv6-nd-cfg", "ipv6-neighbor", "ipv6ndcfg_lvla_ipv6neighbor"},
        {"ifip_oper_ipv6_nd", "IF-IP tree", "ipv6-nd-oper", "ipv6-node-discovery", "ipv6ndoper_lvla_ipv6nodediscovery"},
        {"ifip_ma_ipv6", "IF-IP tree", "ipv6-ma-oper", "ipv6-network", "ipv6maoper_lvla_ipv6network"},
        {"ifip_origin_ipv4", "IF-IP tree", "ipv4-arp-oper", "arp", "ipv4arpoper_lvla_arp"},
        {"ocifip_vrrp_conf", "OC IFVRRP tree", "ipv4-vrrp-cfg", "vrrp", "ipv4vrrpcfg_lvla_vrrp"},
        {"ocifip_vrrp_oper", "OC IFVRRP oper tree", "ipv4-vrrp-oper", "vrrp", "ipv4vrrpoper_lvla_vrrp"},
        {"ocifip_v6ma_oper", "OC IFIP V6MA OPER", "PRIVATE-ocifip-v6ma-oper", "ocifipv6ma",
         "privateocifipv6maoper_lvla_ocifipv6ma"},
        {"ocifip_v4ma_oper", "OC IFIP V4MA OPER", "PRIVATE-ocifip-v4ma-oper", "ocifipv4ma",
         "privateocifipv4maoper_lvla_ocifipv4ma"},
    };
    const Router router;
    for (const Registration& registration : registrations) {
        SCOPED_TRACE(registration.entry_point);
        expect_filled_as(router.plugin(), registration);
    }
}

}  // namespace
}  // namespace test
