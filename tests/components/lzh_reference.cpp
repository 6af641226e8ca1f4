/*
 * Turns bytes into a bit stream by matching strings in a 4096-byte ring and coding the result with
 * an adaptive Huffman tree. compress slides the window: InsertNode files the string at r in a
 * search tree and leaves its best earlier match in match_position and match_length, which compress
 * sends as a literal or as a length and a distance. EncodeChar sends a symbol with the current
 * tree and then has update change it, so a decoder can repeat the change. StartHuff and InitTree
 * must run first, and DeleteNode must remove a position before its byte is overwritten.
 */
#include "tests/components/lzh_reference.h"

#include <cstring>
#include <memory>

namespace lzhref {
namespace {

// Symbols 0 to 255 are literals and 256 to 313 are match lengths 3 to 60, which makes N_CHAR 314.
// A tree with 314 leaves has 627 nodes (T), and its root is the last one, R = 626.
constexpr int N = 4096, F = 60, THRESHOLD = 2, NIL = N;
constexpr int N_CHAR = 256 - THRESHOLD + F, T = N_CHAR * 2 - 1, R = T - 1;
constexpr unsigned MAX_FREQ = 0x8000;

struct Coder {
    // The first F - 1 bytes are repeated past N, so a compare that starts near the end of the ring
    // needs no wrap.
    unsigned char text_buf[N + F - 1] = {};
    int match_position = 0, match_length = 0;
    // rson[N + 1 + b] is the root for strings that begin with byte b. Slot NIL really exists in
    // dad, so the parent of a missing child can be written without a test.
    int lson[N + 1] = {}, rson[N + 257] = {}, dad[N + 1] = {};
    unsigned freq[T + 1] = {};
    int prnt[T + N_CHAR] = {};
    // A value of T or more is a leaf holding symbol value - T; a lower one is the first of two
    // adjacent children.
    int son[T] = {};
    std::vector<int> bits;
    int longest = 0;

    void InitTree()
    {
        for (int i = N + 1; i <= N + 256; i++) rson[i] = NIL;
        for (int i = 0; i < N; i++) dad[i] = NIL;
    }

    void InsertNode(int r)
    {
        int i, p, cmp = 1;
        unsigned char *key = &text_buf[r];
        p = N + 1 + key[0];
        rson[r] = lson[r] = NIL;
        match_length = 0;
        for (;;) {
            if (cmp >= 0) {
                if (rson[p] != NIL) p = rson[p];
                else { rson[p] = r; dad[r] = p; return; }
            } else {
                if (lson[p] != NIL) p = lson[p];
                else { lson[p] = r; dad[r] = p; return; }
            }
            for (i = 1; i < F; i++)
                if ((cmp = key[i] - text_buf[p + i]) != 0) break;
            if (i > THRESHOLD) {
                if (i > match_length) {
                    match_position = ((r - p) & (N - 1)) - 1;
                    if ((match_length = i) >= F) break;
                }
                // Among equally long matches the smallest distance wins.
                if (i == match_length) {
                    int c = ((r - p) & (N - 1)) - 1;
                    if (c < match_position) match_position = c;
                }
            }
        }
        // All F bytes matched, so r takes over p's place and the older duplicate leaves the tree.
        dad[r] = dad[p]; lson[r] = lson[p]; rson[r] = rson[p];
        dad[lson[p]] = r; dad[rson[p]] = r;
        if (rson[dad[p]] == p) rson[dad[p]] = r; else lson[dad[p]] = r;
        dad[p] = NIL;
    }

    void DeleteNode(int p)
    {
        int q;
        // The position was never inserted, or a full match replaced it.
        if (dad[p] == NIL) return;
        if (rson[p] == NIL) q = lson[p];
        else if (lson[p] == NIL) q = rson[p];
        else {
            // With two children, the largest string of the left subtree moves into p's place,
            // which keeps the order.
            q = lson[p];
            if (rson[q] != NIL) {
                do { q = rson[q]; } while (rson[q] != NIL);
                rson[dad[q]] = lson[q]; dad[lson[q]] = dad[q];
                lson[q] = lson[p]; dad[lson[p]] = q;
            }
            rson[q] = rson[p]; dad[rson[p]] = q;
        }
        dad[q] = dad[p];
        if (rson[dad[p]] == p) rson[dad[p]] = q; else lson[dad[p]] = q;
        dad[p] = NIL;
    }

    void StartHuff()
    {
        int i, j;
        for (i = 0; i < N_CHAR; i++) { freq[i] = 1; son[i] = i + T; prnt[i + T] = i; }
        i = 0; j = N_CHAR;
        while (j <= R) {
            freq[j] = freq[i] + freq[i + 1];
            son[j] = i; prnt[i] = prnt[i + 1] = j;
            i += 2; j++;
        }
        // The large count stops update's scan to the right at the root. The 0 ends its climb:
        // children precede their parent, so no parent has index 0.
        freq[T] = 0xffff; prnt[R] = 0;
    }

    void reconst()
    {
        int i, j, k;
        unsigned f;
        j = 0;
        // Halving rounds up, so a count of 1 stays 1 and no leaf drops to zero.
        for (i = 0; i < T; i++)
            if (son[i] >= T) { freq[j] = (freq[i] + 1) / 2; son[j] = son[i]; j++; }
        for (i = 0, j = N_CHAR; j < T; i += 2, j++) {
            k = i + 1;
            f = freq[j] = freq[i] + freq[k];
            // f is at least freq[i + 1], so the scan stops there at the latest.
            for (k = j - 1; f < freq[k]; k--) {}
            k++;
            std::memmove(&freq[k + 1], &freq[k], (j - k) * sizeof(freq[0]));
            freq[k] = f;
            std::memmove(&son[k + 1], &son[k], (j - k) * sizeof(son[0]));
            son[k] = i;
        }
        for (i = 0; i < T; i++) {
            if ((k = son[i]) >= T) prnt[k] = i; else prnt[k] = prnt[k + 1] = i;
        }
    }

    void update(int c)
    {
        int i, j, l;
        unsigned k;
        // The root's count grows by one per symbol, so the test for equality cannot miss the
        // limit.
        if (freq[R] == MAX_FREQ) reconst();
        c = prnt[c + T];
        do {
            k = ++freq[c];
            // Counts must stay in ascending order, so the node changes places with the last one of
            // its old count. In a new tree symbol 5 goes from 1 to 2 and moves from node 5 to node
            // 313, the last leaf still at 1.
            if (k > freq[l = c + 1]) {
                while (k > freq[++l]) {}
                l--;
                freq[c] = freq[l]; freq[l] = k;
                i = son[c]; prnt[i] = l; if (i < T) prnt[i + 1] = l;
                j = son[l]; son[l] = i; prnt[j] = c; if (j < T) prnt[j + 1] = c;
                son[c] = j;
                c = l;
            }
        } while ((c = prnt[c]) != 0);
    }

    void EncodeChar(int c)
    {
        std::vector<int> code;
        // Sibling pairs start at an even index, so the low bit tells the two children apart. The
        // walk runs from leaf to root, hence the reversed insert.
        for (int k = prnt[c + T]; k != R; k = prnt[k]) code.push_back(k & 1);
        if (static_cast<int>(code.size()) > longest) longest = static_cast<int>(code.size());
        bits.insert(bits.end(), code.rbegin(), code.rend());
        update(c);
    }

    void EncodePosition(int c)
    {
        static const int p_len[64] = {
            3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
            7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
            8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
        static const int p_code[64] = {
            0x00, 0x20, 0x30, 0x40, 0x50, 0x58, 0x60, 0x68, 0x70, 0x78, 0x80, 0x88, 0x90, 0x94, 0x98, 0x9C,
            0xA0, 0xA4, 0xA8, 0xAC, 0xB0, 0xB4, 0xB8, 0xBC, 0xC0, 0xC2, 0xC4, 0xC6, 0xC8, 0xCA, 0xCC, 0xCE,
            0xD0, 0xD2, 0xD4, 0xD6, 0xD8, 0xDA, 0xDC, 0xDE, 0xE0, 0xE2, 0xE4, 0xE6, 0xE8, 0xEA, 0xEC, 0xEE,
            0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};
        // The upper 6 bits go through the table and the lower 6 are sent as they are: 100 splits
        // into 1 and 36.
        const int u = c >> 6;
        for (int b = 0; b < p_len[u]; ++b) bits.push_back((p_code[u] >> (7 - b)) & 1);
        for (int b = 5; b >= 0; --b) bits.push_back((c >> b) & 1);
    }
};

}  // namespace

Result compress(const std::vector<std::uint8_t> &input)
{
    auto c = std::make_unique<Coder>();
    std::size_t at = 0;
    auto get = [&]() -> int { return at < input.size() ? input[at++] : -1; };
    c->StartHuff();
    c->InitTree();
    int s = 0, r = N - F, len, i, ch;
    for (i = s; i < r; i++) c->text_buf[i] = ' ';
    for (len = 0; len < F && (ch = get()) != -1; len++) c->text_buf[r + len] = static_cast<unsigned char>(ch);
    for (i = 1; i <= F; i++) c->InsertNode(r - i);
    // Inserted last, because match_position and match_length must describe the string at r.
    c->InsertNode(r);
    while (len > 0) {
        // Near the end a match can run past the remaining input.
        if (c->match_length > len) c->match_length = len;
        if (c->match_length <= THRESHOLD) {
            c->match_length = 1;
            c->EncodeChar(c->text_buf[r]);
        } else {
            c->EncodeChar(255 - THRESHOLD + c->match_length);
            c->EncodePosition(c->match_position);
        }
        // InsertNode overwrites match_length, so the number of bytes to advance is kept here.
        const int last = c->match_length;
        for (i = 0; i < last && (ch = get()) != -1; i++) {
            c->DeleteNode(s);
            c->text_buf[s] = static_cast<unsigned char>(ch);
            if (s < F - 1) c->text_buf[s + N] = static_cast<unsigned char>(ch);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            c->InsertNode(r);
        }
        // The input has run out: the window still advances over the rest of the match, and len
        // counts down to end the outer loop.
        while (i++ < last) {
            c->DeleteNode(s);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            if (--len) c->InsertNode(r);
        }
    }
    // A 1 bit and zeros fill the last byte. Empty input gives the single byte 0x80, and so does
    // the extra byte after exactly 8 code bits.
    c->bits.push_back(1);
    while (c->bits.size() % 8) c->bits.push_back(0);
    Result out;
    for (std::size_t b = 0; b < c->bits.size(); b += 8) {
        int v = 0;
        for (int k = 0; k < 8; ++k) v = (v << 1) | c->bits[b + k];
        out.bytes.push_back(static_cast<std::uint8_t>(v));
    }
    out.longestCode = c->longest;
    return out;
}

}  // namespace lzhref
