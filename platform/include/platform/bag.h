/* Bags: the encoded records in which SysDB holds operational data, and the library that decodes them.
 *
 * A format text defines the top type and then each nested type, in ascending number:
 *
 *     $8={Reason}[change_reason]e{Time}$6;$6={Seconds}D{Nanoseconds}D;     long form
 *     $8=e$6.;$6=DD;                                                       short form
 *
 *     C I D H   unsigned, of 8, 16, 32 and 64 bits      $6      a record of type 6, inline
 *     b         boolean, 32 bits                        5A(t)   five of t, inline
 *     [name]e   enumeration, 32 bits                    a(t)    a 32-bit count, and a pointer to that many of t
 *     N         IPv4 address, network byte order        p(t)    a pointer to one t
 *     s, 64s    pointer to a text (of 64 at most)       Pt      t, with a mark that does not affect storage
 *     6x        six bytes, inline                       t%h     t, with a hint at what it holds
 *
 * The hints are h (interface handle), n (node id), m (MAC address), s (IPv6 address) and S (name).
 */
#pragma once

#include "platform/werrno.h"

PLATFORM_BEGIN

#define BAG_DESCRIPTOR_REVISION 1U

/* Where the fields of one type lie once decoded. A layout is a row for the top type, then a row per nested type. */
typedef struct bag_layout_row {
    uint64_t number; /* first row: how many rows follow; other rows: the type's number */
    uint64_t size;
    const uint64_t* offsets; /* one a field, two for a(t): count and pointer; null without named fields */
} bag_layout_row;

typedef struct bag_descriptor {
    uint32_t revision;
    uint32_t reserved;
    const char* name;
    uint32_t major_version;
    uint32_t minor_version;
    const char* library; /* file name of the family's descriptor library */
    const bag_layout_row* layout;
    const char* long_format;
    const char* short_format;
} bag_descriptor;

/* Tables of these are sorted by id. */
typedef struct bag_string_row {
    int32_t id; /* from 0, id * 33 + byte for each byte of the key, modulo 2^32 */
    const char* key;
    const char* text;
} bag_string_row;

/* Fills the record, whose texts and arrays then need bag_free_indirections. A failure leaves nothing to release. */
werrno bag_decode(const void* data, uint32_t length, void* record, const bag_descriptor* descriptor);
void bag_free_indirections(void* record, const bag_descriptor* descriptor);

/* A family of descriptors is registered as a whole: start, each descriptor, then end or abort. */
werrno bag_register_start(void);
werrno bag_register(const bag_descriptor* descriptor);
werrno bag_register_end(void);
void bag_register_abort(void);

/* Null when the table has no such key. */
const char* bag_fetch_string(const char* key, const bag_string_row* table, uint32_t row_count);

PLATFORM_END
