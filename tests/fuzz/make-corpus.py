#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets to tests/fuzz/corpus/<target>/
and the inputs of faults found by hand to tests/fuzz/regressions/<target>/.

Every seed is small: made here, or a sample file of the game's own sample data
(tools/samplebundle/data/, app/, tests/fixtures/); the replay test checks that
each one is still accepted by its parser. net_codec keeps its hand-made frames.
Run again after changing a seed; the output is deterministic.
"""
import json
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def write(target, name, data):
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# --- AMF3 -----------------------------------------------------------------

def u29(n):
    n &= 0x1FFFFFFF
    if n < 0x80:
        return bytes([n])
    if n < 0x4000:
        return bytes([(n >> 7) | 0x80, n & 0x7F])
    if n < 0x200000:
        return bytes([(n >> 14) | 0x80, ((n >> 7) & 0x7F) | 0x80, n & 0x7F])
    return bytes([(n >> 22) | 0x80, ((n >> 15) & 0x7F) | 0x80, ((n >> 8) & 0x7F) | 0x80, n & 0xFF])


class Amf3:
    """A small AMF3 writer: strings by reference, anonymous dynamic objects."""

    def __init__(self):
        self.strings = []
        self.out = bytearray()

    def string(self, s):
        b = s.encode("utf-8")
        if b and s in self.strings:
            return u29(self.strings.index(s) << 1)
        if b:
            self.strings.append(s)
        return u29((len(b) << 1) | 1) + b

    def value(self, v):
        if v is None:
            return b"\x01"
        if v is False:
            return b"\x02"
        if v is True:
            return b"\x03"
        if isinstance(v, int) and -(1 << 28) <= v < (1 << 28):
            return b"\x04" + u29(v)
        if isinstance(v, (int, float)):
            return b"\x05" + struct.pack(">d", float(v))
        if isinstance(v, str):
            return b"\x06" + self.string(v)
        if isinstance(v, bytes):
            return b"\x0C" + u29((len(v) << 1) | 1) + v
        if isinstance(v, list):
            return b"\x09" + u29((len(v) << 1) | 1) + self.string("") + b"".join(self.value(x) for x in v)
        if isinstance(v, dict):
            # anonymous dynamic object without sealed members
            out = b"\x0A" + u29(0x0B) + self.string("")
            for k, x in v.items():
                out += self.string(k) + self.value(x)
            return out + self.string("")
        if isinstance(v, Dictionary):
            out = b"\x11" + u29((len(v.items) << 1) | 1) + b"\x00"
            for k, x in v.items:
                out += self.value(k) + self.value(x)
            return out
        if isinstance(v, Date):
            return b"\x08" + u29(1) + struct.pack(">d", v.ms)
        if isinstance(v, Xml):
            return b"\x0B" + u29((len(v.text.encode()) << 1) | 1) + v.text.encode()
        raise TypeError(v)


class Dictionary:
    def __init__(self, items):
        self.items = items


class Date:
    def __init__(self, ms):
        self.ms = ms


class Xml:
    def __init__(self, text):
        self.text = text


def amf3(v):
    return Amf3().value(v)


def open_row(i, lv, des):
    return {"id": i, "lv": lv, "dun": 0, "open_des": des, "enopen_des": "opens at " + str(lv), "sort": i}


# --- PNG and JPEG ---------------------------------------------------------

def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(width, height, colour_type, rows, bit_depth=8, extra=b"", interlace=0):
    raw = b"".join(b"\x00" + r for r in rows)
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, interlace)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + extra + png_chunk(b"IDAT", zlib.compress(raw))
            + png_chunk(b"IEND", b""))


def jpeg_gray(width, height):
    """Baseline grey JPEG whose blocks are all mid-grey: one-code Huffman tables,
    every block is 'DC difference 0, end of block'."""
    def seg(marker, body):
        return b"\xFF" + bytes([marker]) + struct.pack(">H", len(body) + 2) + body
    dqt = seg(0xDB, b"\x00" + bytes([1] * 64))
    sof = seg(0xC0, b"\x08" + struct.pack(">HH", height, width) + b"\x01" + b"\x01\x11\x00")
    one_code = bytes([1] + [0] * 15) + b"\x00"  # a single code of length 1 for the value 0
    dht = seg(0xC4, b"\x00" + one_code + b"\x10" + one_code)
    sos = seg(0xDA, b"\x01\x01\x00\x00\x3F\x00")
    blocks = ((width + 7) // 8) * ((height + 7) // 8)
    bits = "00" * blocks
    bits += "1" * (-len(bits) % 8)
    scan = bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8)).replace(b"\xFF", b"\xFF\x00")
    return b"\xFF\xD8" + dqt + sof + dht + sos + scan + b"\xFF\xD9"


# --- MP3 ------------------------------------------------------------------

def mp3_silence(frames, id3=False):
    """MPEG-1 Layer III, 32 kbit/s, 32 kHz, mono: 144-byte frames whose side
    information and main data are zero, which decode to silence."""
    header = b"\xFF\xFB\x18\xC0"
    frame = header + bytes(144 - len(header))
    data = frame * frames
    if id3:
        tag = b"TIT2" + struct.pack(">I", 6) + b"\x00\x00" + b"\x00seed"
        data = b"ID3\x03\x00\x00" + bytes([0, 0, 0, len(tag)]) + tag + data
    return data


def mp3_layer2_silence(frames):
    """MPEG-1 Layer II, 32 kbit/s, 32 kHz, mono, all allocations zero."""
    header = b"\xFF\xFD\x18\xC0"
    frame = header + bytes(144 - len(header))
    return frame * frames


# --- compressed textures --------------------------------------------------

def atf(format_code, log2, levels_data, extended=False, version=0, count=None):
    """levels_data: per face and level a list of family blocks (DXT, PVRTC, ETC1[, ETC2])."""
    body = bytes([format_code, log2, log2, count or len(levels_data)])
    lb = 4 if extended else 3
    for families in levels_data:
        for block in families:
            body += len(block).to_bytes(lb, "big") + block
    if extended:
        return b"ATF" + b"\x00\x00\x00" + b"\xFF" + bytes([version]) + struct.pack(">I", len(body)) + body
    return b"ATF" + len(body).to_bytes(3, "big") + body


def dxt1_block(c0, c1, bits):
    return struct.pack("<HHI", c0, c1, bits)


# --- HTTP -----------------------------------------------------------------

def http(status_line, headers, body):
    head = status_line + "\r\n" + "".join(h + "\r\n" for h in headers) + "\r\n"
    return head.encode() + body


def main():
    # AMF3 values as the runtime writes them.
    write("amf3", "scalars", amf3([None, True, False, 7, -3, 1 << 29, 2.5, "text", "text", ""]))
    write("amf3", "object", amf3({"name": "Ada", "level": 12, "tags": ["a", "b", "a"], "inner": {"x": 1.5}}))
    write("amf3", "dictionary", amf3(Dictionary([(1, "one"), ("two", 2), (3, [1, 2, 3])])))
    write("amf3", "bytes_date_xml", amf3([b"\x00\x01\x02", Date(1.5e12), Xml("<a b='1'/>")]))
    write("amf3", "mixed_array", b"\x09\x05" + Amf3().string("key") + b"\x04\x01" + b"\x01" + b"\x06\x03x\x04\x02")

    # zlib and raw deflate streams.
    text = b"Velmora " * 40 + bytes(range(64))
    write("zlib", "zlib_text", zlib.compress(text, 9))
    write("zlib", "zlib_empty", zlib.compress(b""))
    raw = zlib.compressobj(6, zlib.DEFLATED, -15)
    write("zlib", "deflate_text", raw.compress(text) + raw.flush())
    stored = zlib.compressobj(0, zlib.DEFLATED, 15)
    write("zlib", "zlib_stored", stored.compress(b"stored block") + stored.flush())

    # Compressed textures: DXT1, DXT5 and ETC1 images with their mip levels.
    red = dxt1_block(0xF800, 0x001F, 0x1B1B1B1B)
    write("atf", "dxt1_4x4", atf(3, 2, [[red, b"", b""], [red, b"", b""], [red, b"", b""]]))
    dxt5 = bytes([255, 0]) + bytes(6) + red
    write("atf", "dxt5_8x8", atf(5, 3, [[dxt5 * 4, b"", b""], [dxt5, b"", b""]]))
    etc1 = bytes([0x8C, 0x44, 0x22, 0x02, 0x00, 0xFF, 0x0F, 0xF0])
    write("atf", "etc1_4x4", atf(3, 2, [[b"", b"", etc1]]))
    write("atf", "extended_v3", atf(3, 2, [[red, b"", b"", b""]], extended=True, version=3))
    write("atf", "cube_dxt1_4x4", atf(0x83, 2, [[red, b"", b""]] * 6, count=1))

    # Images: PNG of several colour types, grey JPEGs.
    write("image", "png_rgba_2x2", png(2, 2, 6, [b"\xFF\x00\x00\xFF\x00\xFF\x00\x80", b"\x00\x00\xFF\x00\xFF\xFF\xFF\xFF"]))
    write("image", "png_gray_3x1", png(3, 1, 0, [b"\x00\x80\xFF"]))
    plte = png_chunk(b"PLTE", b"\x00\x00\x00\xFF\xFF\xFF") + png_chunk(b"tRNS", b"\x00")
    write("image", "png_palette_4x1", png(4, 1, 3, [b"\x50"], bit_depth=2, extra=plte))
    write("image", "png_rgb16_1x1", png(1, 1, 2, [b"\x12\x34\x56\x78\x9A\xBC"], bit_depth=16))
    write("image", "png_interlaced_3x3", png(3, 3, 0, [b"\x00", b"\x00", b"\x00\x00", b"\x00", b"\x00", b"\x00\x00\x00"], interlace=1))
    write("image", "jpeg_gray_8x8", jpeg_gray(8, 8))
    write("image", "jpeg_gray_17x9", jpeg_gray(17, 9))

    # MP3: silent frames, with and without a tag, Layer III and II.
    write("mp3", "layer3_silence", mp3_silence(4))
    write("mp3", "layer3_id3", mp3_silence(3, id3=True))
    write("mp3", "layer2_silence", mp3_layer2_silence(4))

    # XML documents.
    write("xml", "element", '<?xml version="1.0"?><root a="1"><child>text &amp; more</child><!-- note --></root>')
    write("xml", "namespaced", '<ns:root xmlns:ns="urn:x"><ns:item id="2"/><![CDATA[<raw>]]></ns:root>')
    write("xml", "entities", '<r t="&lt;&gt;&quot;&apos;&#65;&#x42;">\xe4\xb8\xad</r>')

    # XML tables with the fields of a feature-unlock row.
    write("xml_table", "sys_open", '<?xml version="1.0" encoding="utf-8"?>\n<sys_open>\n'
          '  <item id="1" lv="10" dun="0" open_des="Arena" enopen_des="at level 10" sort="3"/>\n'
          '  <item id="2" lv="1.5" dun="x" open_des="[1,2]"/>\n  <item id="2" lv="-4"/>\n  <item/>\n</sys_open>\n')
    write("xml_table", "bom_nested", '\ufeff<t><row id="0x10" sort="1e3"><sub id="9"/></row></t>')

    # Bitmap-font descriptors.
    write("bitmap_font", "font", '<font>\n  <info face="Seed" size="12" smooth="1"/>\n'
          '  <common lineHeight="14" base="11" scaleW="64" scaleH="64" pages="1"/>\n'
          '  <pages><page id="0" file="seed.png"/></pages>\n  <chars count="4">\n'
          '    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="4"/>\n'
          '    <char id="97" x="0" y="0" width="6" height="8" xoffset="1" yoffset="3" xadvance="7"/>\n'
          '    <char id="98" x="8" y="0" width="6" height="11" xoffset="1" yoffset="0" xadvance="7"/>\n'
          '    <char id="84" x="16" y="0" width="8" height="11" xoffset="0" yoffset="0" xadvance="8"/>\n'
          '  </chars>\n  <kernings count="1"><kerning first="84" second="97" amount="-1"/></kernings>\n</font>\n')
    write("bitmap_font", "odd_numbers", '<font><info face="Odd" size="-8" smooth="0"/>'
          '<common lineHeight="0" base="7"/><chars><char id="0x61" x="1.5" width="3" height="4" xadvance="2.5"/>'
          '</chars></font>')

    # Atlas descriptors.
    write("atlas", "atlas", '<TextureAtlas imagePath="seed.png">\n'
          '  <SubTexture name="button_up" x="0" y="0" width="32" height="16"/>\n'
          '  <SubTexture name="button_down" x="0" y="16" width="32" height="16"/>\n'
          '  <SubTexture name="trimmed" x="32" y="0" width="10" height="12" frameX="-2" frameY="-1" frameWidth="14" frameHeight="14"/>\n'
          '</TextureAtlas>\n')
    write("atlas", "rotated_and_loose", '<TextureAtlas><SubTexture name="r" x="1" y="2" width="3" height="4" rotated="true"/>'
          '<SubTexture name="" x="-5" y="1e2" width="NaN" height="7"/></TextureAtlas>')

    # The UI style sheet: every kind of style, a forward reference, odd values.
    write("ui_css", "sheet", '<uiCss>\n'
          '  <component name="Button"><s name="b" upSkin="u" downSkin="d" rect="10,10,10,10" textFormat="t"/></component>\n'
          '  <textFormat name="t" font="Verdana" size="0" color="0xFFFFFF" align="middle" bold="false" leading="2.5"/>\n'
          '  <component name="Canvas"><c name="c" skin="k" rect=" 1 , 2, 3 ,4.9 "/><c name="e" rect=""/></component>\n'
          '  <component name="Panel"><p name="p" titleHeight="x" rect="1,2,3"/></component>\n'
          '  <component name="ScrollBar"><s name="ScrollBar" trackRect="1,1,1,1" thumbRect="a,b,c,d"/></component>\n'
          '  <component name="TabBar"><t name="b" textFormat=""/></component>\n'
          '  <component name="Label"><l name="l"/></component><textFormat/>\n'
          '</uiCss>\n')
    write("ui_css", "refused_two_roots", "<a/><b/>")

    # UI description files: every widget kind, a nested container, an unknown
    # kind; refused: a truncated stream and a misplaced index.
    view = ('<v textureAtlsName="ui"><component type="Sprite" name="v" x="1.5">\n'
            '  <component type="Button" name="b" styleName="b" scaleX="1" scaleY="1" width="40" index="0"/>\n'
            '  <component type="Button" name="p" styleName="p" labelHAlign="right" index="1"/>\n'
            '  <component type="BitmapEx" name="i" texture="s" scaleX="NaN" index="2"/>\n'
            '  <component type="Bitmap9Ex" name="n" texture="s" scale9Rect="1,1,2,2" index="3"/>\n'
            '  <component type="Label" name="l" text="x" font="Custom_Arial" size="0x10" color="0xFF" index="4"/>\n'
            '  <component type="CustomButton" name="c" upTexture="u" downTexture="d" index="5"/>\n'
            '  <component type="EmptyContainer" name="e" x="NaN" index="6"/>\n'
            '  <component type="Canvas" name="k" styleName="c" width="9" index="7"/>\n'
            '  <component type="Panel" name="q" styleName="c" hasCloseBtn="false" width="9" index="8"/>\n'
            '  <component type="TabBar" name="t" styleName="t" direction="vertical" labels="a,,b" height="50" selectedIndex="2" index="9"/>\n'
            '  <component type="Nope" name="" index="-1"/>\n'
            '  <component type="Sprite" name="s" index="0"><component type="EmptyContainer" name="f"/></component>\n'
            '</component></v>\n').encode()
    write("ui_layout", "view", zlib.compress(view, 9))
    write("ui_layout", "refused_truncated", zlib.compress(view, 9)[:40])
    write("ui_layout", "refused_index", zlib.compress(b'<v><component><component type="Nope" name="g" index="0"/></component></v>'))

    # Binary tables: a dictionary of rows by id, one entry an array of rows.
    write("binary_table", "open_rows", amf3(Dictionary([(1, open_row(1, 10, "Arena")), (2, open_row(2, 1, "Tower")),
                                                       (3, [open_row(3, 5, "a"), open_row(3, 6, "b")])])))
    write("binary_table", "loose_fields", amf3(Dictionary([("4", {"id": "4", "lv": 2.7, "open_des": None, "extra": [1]}),
                                                          (5, False), (6, {"open_des": {"nested": [1, "x"]}})])))

    # The account record: zlib over one AMF3 object.
    write("account", "record", zlib.compress(amf3({"userName": "player1", "nickName": "Hero", "phone": "12345678",
                                                   "serverId": 3, "profession": 2, "sex": 1})))
    write("account", "legacy_password", zlib.compress(amf3({"userName": "old", "passWord": "secret", "serverId": 1})))

    # The server list: byte 0 then its cache file, any other byte then a JSON answer.
    server = {"id": 3, "name": "Dawnkeep", "ip": "127.0.0.1", "port": 7003, "status": "hot", "online_state": 1,
              "op_message": "", "new_tips": "", "open_time": 0, "payId": "3"}
    write("server_list", "cache", b"\x00" + zlib.compress(amf3({"serverList": [server, {"id": 4}]})))
    write("server_list", "answer_array", b"\x01" + b'[{"id":3,"name":"Dawnkeep","port":7003},{"id":"4"}]')
    write("server_list", "answer_object", b"\x01" + b'{"3":{"id":3},"x":{"id":9,"status":"new"}}')
    write("server_list", "refused_not_json", b"\x01" + b"<html>503</html>")
    write("server_list", "refused_cache_not_zlib", b"\x00" + amf3({"serverList": []}))

    # The configuration file.
    write("config", "config", '<?xml version="1.0" encoding="utf-8"?>\n<config>\n'
          '  <logUrl>http://log.example.test/log</logUrl>\n  <ListServer>http://list.example.test/s.json</ListServer>\n'
          '  <WebRootPointer>http://wrp.example.test/wrp</WebRootPointer>\n'
          '  <KernalVerPointer>http://kver.example.test/kver</KernalVerPointer>\n'
          '  <AppStoreLogin>http://store.example.test/login</AppStoreLogin>\n'
          '  <DownLoadUrl>http://dl.example.test/get</DownLoadUrl>\n</config>\n')
    write("config", "partial", '<config><logUrl/><ListServer><![CDATA[x]]></ListServer></config>')

    # HTTP answers: the first byte picks the loader's data format and answer cap.
    write("http", "ok_length", b"\x00" + http("HTTP/1.1 200 OK", ["Content-Length: 5", "Content-Type: text/plain"], b"hello"))
    write("http", "chunked", b"\x01" + http("HTTP/1.1 200 OK", ["Transfer-Encoding: chunked"], b"3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n"))
    write("http", "close_delimited", b"\x02" + http("HTTP/1.0 200 OK", ["Connection: close"], b"until the end"))
    write("http", "refused_not_found", b"\x03" + http("HTTP/1.1 404 Not Found", ["Content-Length: 9"], b"not found"))
    write("http", "no_content", b"\x00" + http("HTTP/1.1 204 No Content", [], b""))


# --- the readers of start-up files, maps, settings and the local server ------

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def sample(relative):
    with open(os.path.join(SOURCE, relative), "rb") as f:
        return f.read()


def parts(*pieces):
    """The layout of start_movie: each piece but the last after its two-byte length."""
    out = b""
    for piece in pieces[:-1]:
        out += struct.pack(">H", len(piece)) + piece
    return out + pieces[-1]


def request_head(target, extra=""):
    """A request head without its closing blank line, which web_service adds."""
    return ("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1" + extra).encode()


def readers():
    data = "tools/samplebundle/data/"
    more_readers()
    # The settings file: the build's own, one with malformed lines; refused: above 64 KiB.
    write("settings", "velmora_ini", sample("app/velmora.ini"))
    write("settings", "odd_lines", "# c\n=x\n  a.b =  spaced value \r\nno equals\n\tk\t=\t\nsdk.boundNumber = 1e99\n")
    write("settings", "refused_too_large", "a = " + "x" * (64 * 1024))

    # Enter-game notices: the sample server's notice text by both roads; refused: no JSON, no list.
    text = json.loads(sample(data + "game/answers.json"))["answers"][2]["replies"][0]["body"]["a_noticeStr"]
    write("notice", "web_answer", b"\x00" + text.encode())
    write("notice", "server_message", b"\x01" + text.encode())
    write("notice", "keyed_object", b"\x00" + b'{"a":{"id":2,"is_top":1},"b":{"id":"1","is_top":"x"},"c":{"id":0}}')
    write("notice", "refused_not_json", b"\x00<html>502</html>")
    write("notice", "refused_no_list", b"\x00" + b"17")

    # The display engine's JSON descriptors: the sample tables; refused: broken JSON, not JSON at all.
    for name in ("Skill.json", "minorFight_scene.json", "copy_monsterGroup.json"):
        write("asset_json", name.replace(".json", ""), sample(data + "tables/" + name))
    write("asset_json", "bom_array", b"\xef\xbb\xbf\n [1, {\"a\": null}, \"\\u00e4\"]")
    write("asset_json", "refused_broken", '{"open": ')
    write("asset_json", "refused_bytes", b"\x00\x01plain bytes")

    # Map files: the slanted map's offsets, the fixture map in both formats; refused: a
    # file that is not well-formed, offsets with a number that is none.
    offsets = ("<cfg><xOffset1>35.95</xOffset1><yOffset1>-18.25</yOffset1><xOffset2>35.45</xOffset2>"
               "<yOffset2>18.25</yOffset2><centerX>38.5</centerX><centerY>26</centerY><topBlockX>2.35</topBlockX>"
               "<topBlockY>-14.9</topBlockY><buttomBlockX>38.1</buttomBlockX><buttomBlockY>4.2</buttomBlockY>"
               "<leftBlockX>4</leftBlockX><leftBlockY>3.75</leftBlockY><rightBlockX>38.15</rightBlockX>"
               "<rightBlockY>-14.65</rightBlockY></cfg>")
    write("map", "offsets", b"\x00" + offsets.encode())
    write("map", "refused_offsets_nan", b"\x00" + offsets.replace("26", "NaN").encode())
    write("map", "old_format", b"\x01" + sample("tests/fixtures/maps/7001.xml"))
    write("map", "new_format", b"\x02" + sample("tests/fixtures/maps/7001.xml"))
    write("map", "refused_not_xml", b"\x01<map><mapInfo")

    # The opening story: description, a 4 x 3 sheet of 8 x 10 frames, the sample story table.
    rows = [bytes([0x30, 0x60, 0x90, 0xFF] * 32) for _ in range(30)]
    sheet = png(32, 30, 6, rows)
    movie = b"<movie width='8' height='10' frames='10' columns='4' sheet='story.png'/>"
    table = sample(data + "start_movie.xml")
    write("start_movie", "story", parts(movie, sheet, table))
    write("start_movie", "no_table", parts(movie, sheet, b""))
    write("start_movie", "refused_beyond_sheet", parts(movie.replace(b"'10'", b"'99'"), sheet, table))
    write("start_movie", "refused_sheet_no_picture", parts(movie, b"GIF89a", table))

    # The update screen: the pointer's answer ("$ROOT/": the loopback web root), the client
    # version, the sample tips; refused: a pointer to nowhere, a refused version.
    write("update_loading", "pointer", b"\x00$ROOT/")
    write("update_loading", "version_accepted", b"\x011")
    write("update_loading", "tips", b"\x02" + sample(data + "yltalk.xml"))
    write("update_loading", "tips_broken", b"\x02<talks><talk name='a'")
    write("update_loading", "refused_pointer_nowhere", b"\x00http://127.0.0.1:1/res/")
    write("update_loading", "refused_version", b"\x01" + b"This version of Velmora is out of date.")

    # The local web service: requests inside the web root and the sample server list;
    # refused: every way out of the root.
    write("web_service", "raw_pointer", b"\x00" + request_head("/wrp?appid=a&appver=1", "\r\nConnection: close"))
    write("web_service", "raw_kept_alive", b"\x00" + request_head("/kver", "\r\nContent-Length: 5"))
    write("web_service", "version_file", b"\x01/res/main_.ver")
    write("web_service", "asset", b"\x01/res/Assets/a.txt")
    write("web_service", "link_log", b"\x01/log/write_link_log?step=1&os=ios&nm=%E4%B8%AD")
    write("web_service", "server_list", b"\x02" + sample(data + "servers.json"))
    write("web_service", "refused_dot_dot", b"\x01/res/../secret.txt")
    write("web_service", "refused_escaped_dot_dot", b"\x01/res/%2e%2e/%2e%2e/secret.txt")
    write("web_service", "refused_link_out", b"\x01/res/link.txt")
    write("web_service", "refused_folder_link_out", b"\x01/res/up/secret.txt")
    write("web_service", "refused_other_root", b"\x01/res/../res-update/main_.ver")

    # The local server's data folder: the sample accounts and answers; refused: no JSON,
    # an answer for a command without a class given a body.
    write("server_data", "accounts", b"\x00" + sample(data + "game/accounts.json"))
    write("server_data", "answers", b"\x01" + sample(data + "game/answers.json"))
    for name in sorted(os.listdir(os.path.join(SOURCE, data, "game/answers"))):
        write("server_data", "feature_" + name.replace(".json", ""), b"\x02" + sample(data + "game/answers/" + name))
    write("server_data", "refused_not_json", b"\x01{answers")
    write("server_data", "refused_unknown_field", b"\x01" + b'{"answers": [{"request": 2500, "replies": [{"id": 2500, "body": {"zz_none": 1}}]}]}')


# --- inputs of faults found, kept as regression cases -----------------------

def shared_string_array(count, length):
    """An array of `count` references to one string of `length` bytes."""
    w = Amf3()
    return b"\x09" + u29((count << 1) | 1) + w.string("") + w.value("s" * length) + b"\x06\x00" * (count - 1)


def shared_array_nest(w, depth, leaf, first):
    """Arrays `depth` deep, each holding its child and a reference to it (no
    cycle), with one shared string at the bottom: small to store, 2^depth
    strings when turned into text. `first` is the object reference the
    outermost array takes."""
    out = b""
    for level in range(depth):
        out += b"\x09" + u29((2 << 1) | 1) + w.string("")
    text = "x" * leaf
    out += w.value(text) + b"\x06" + u29(w.strings.index(text) << 1)
    for level in reversed(range(depth - 1)):
        out += b"\x09" + u29((first + level + 1) << 1)
    return out


def record_with(member, value_of):
    """An anonymous object with one member."""
    w = Amf3()
    head = b"\x0A\x0B" + w.string("") + w.string(member)
    return head + value_of(w) + w.string("")


def more_readers():
    # The log switch: on, off; refused: empty, longer than a switch.
    write("log_flag", "on", b"\x01")
    write("log_flag", "off", b"\x00")
    write("log_flag", "refused_empty", b"")
    write("log_flag", "refused_too_long", b"\x01" * 5000)
    # The text table from the local store: the tests' table; refused: not a table.
    write("lang_cfg", "table", sample("tests/fixtures/amf3/lang.cfg"))
    write("lang_cfg", "refused_not_a_table", b"\x04\x05")
    # Chat lines on the desktop build: every command; refused: no command at all.
    write("chat_line", "commands", "c:1 3\nc:2 5\nc:3\nc:3 Assets/Effects/ui/none.atf false\nc:4\nhello")
    write("chat_line", "refused_plain_chat", "hello there\nC:1 3\n c:4")
    # Guide progress: the counter only, states of the table and of a guide it lacks; refused: cut.
    write("guide_progress", "counter_only", struct.pack(">i", 0))
    write("guide_progress", "states", struct.pack(">9i", 3, 10, 1, 20, 0, 30, 1, 99, 1))
    write("guide_progress", "refused_cut", struct.pack(">ii", 3, 10)[:7])
    # The rating state on the rating channel: not rated yet with and without the alert, rated; refused: no body.
    write("rating_state", "not_rated_alert", b"\x01\x01")
    write("rating_state", "not_rated", b"\x00\x01")
    write("rating_state", "rated", b"\x01\x00")
    write("rating_state", "refused_no_body", b"\x01")
    # Typed fields: the account entry, the bug report, the VIP contact form; each as a
    # player fills it, then past its limits (a 0 byte splits what is typed in pieces).
    write("typed_fields", "account", b"\x00" + parts(b"tester", b"secret", b""))
    write("typed_fields", "account_no_password", b"\x00" + parts("玩家一号".encode(), b"", b""))
    write("typed_fields", "account_long", b"\x00" + parts(b"a" * 300, b"p\x00" * 30, b""))
    write("typed_fields", "bug_report", b"\x01" + parts(b"The shop froze", b"13800138000", b"87654321"))
    write("typed_fields", "bug_report_past_limits",
          b"\x01" + parts("商店卡住了".encode() * 30, b"1\x002\x003" * 10, b"\xff\xfe qq \xe5\x95"))
    write("typed_fields", "vip_contact", b"\x02" + parts(b"87654321", b"13800138000", b""))
    write("typed_fields", "vip_contact_not_digits", b"\x02" + parts(b"12ab34", "一二三 45678901234567".encode(), b""))
    write("typed_fields", "refused_nothing", b"")


def regressions():
    table_of = lambda value: b"\x11" + u29(3) + b"\x00" + b"\x04\x01" + value
    write_regression("amf3", "shared_string_8gb", shared_string_array(65536, 128 * 1024))
    # {z: 60 nested arrays, a: 4 nested arrays around a reference to z}: written back in name
    # order, z lies in full inside a, past the depth limit of 64.
    # The developer panel opened, then the layer it fades in on cleared: it outlived the account.
    write_regression("chat_line", "panel_then_cleared_layer", "c:4\nc:3")
    # A dungeon counter at its largest, counted on: it overflowed.
    write_regression("guide_progress", "counter_at_int32_max", struct.pack(">7i", 2**31 - 1, 10, 1, 20, 0, 30, 1))
    write_regression("amf3", "shared_object_met_deeper", b"\x0A\x0B\x01" + b"\x03z" + b"\x09\x03\x01" * 60 +
                     b"\x04\x01" + b"\x03a" + b"\x09\x03\x01" * 4 + b"\x09\x02" + b"\x01")
    write_regression("binary_table", "shared_string_8gb", table_of(shared_string_array(65536, 128 * 1024)))
    # The dictionary itself takes object reference 0 in a table, the row 1.
    row = record_with("open_des", lambda w: shared_array_nest(w, 19, 6000, 2))
    write_regression("binary_table", "array_nest_in_text_field", table_of(row))
    write_regression("account", "array_nest_in_name",
                     zlib.compress(record_with("userName", lambda w: shared_array_nest(w, 19, 6000, 1)), 9))


def write_regression(target, name, data):
    folder = os.path.join(REGRESSIONS, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


REGRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "regressions")


def server_messages():
    """Runs of messages: two bytes name an id with a handler (any other number
    picks one by place, modulo their number), one the body's shape, the rest
    fill the fields. The seeds step through the ids, with fields of zeros, of
    small numbers and of every kind the filler knows. The regression inputs
    name their message: bytes of 7 make every array as long as the body
    holds, bytes of 3 make every number the largest int and every array two
    long; once the input ends, fields are 0."""
    import random
    rng = random.Random(7)
    write("server_messages", "refused_empty", b"")
    for start in range(0, 256, 4):
        data = b""
        for pick in range(start, start + 4):
            shape = 2 + pick % 14
            fill = bytes(rng.choice((0, 5, 6, rng.randrange(256))) for _ in range(24))
            data += struct.pack(">HB", pick, shape) + fill
        write("server_messages", "ids_%03d" % start, data)
    write("server_messages", "no_body", struct.pack(">HB", 0, 0) + struct.pack(">HB", 1, 16))
    write("server_messages", "cut_short", struct.pack(">HBHB", 3, 1, 5, 7) + bytes(range(64)))
    # VIP state (500): every privilege record the body holds, each scanned against all the others.
    write_regression("server_messages", "vip_500_many_privileges", struct.pack(">HBBBBB", 500, 2, 2, 0, 0, 7))
    # Award lists (1298, 1299, 1523): two rows of one id with the largest count, merged into one total.
    for cmd in (1298, 1299, 1523):
        write_regression("server_messages", "award_%d_count_overflow" % cmd, struct.pack(">HB", cmd, 3) + b"\x03" * 200)
    # Copy results (2003) of 2,047 item rows each, every row an icon once the window has its layout
    # (after the first messages): scalars and rows all 0, no level or hero rows.
    rows = 2047
    result = struct.pack(">HB", 2003, 2) + bytes(12) + b"\x00\x00\x06" + struct.pack(">H", rows) + bytes(2 * rows) + bytes(5)
    write_regression("server_messages", "copy_2003_many_rewards", result * 6)
    # Guild state (1100) as raw bytes (shape 15) of a full frame: one lender with a name of 32,741
    # bytes and 32,767 heroes declared in the 32,769 bytes after (3,641 of them whole; zeros once
    # the input ends): a gigabyte of name copies.
    guild = struct.pack(">hHbhh", 7, 0, 1, 0, 0) + struct.pack(">hiH", 1, 80, 32741)
    guild += b"\x00" * 32741 + struct.pack(">ih", 0, 32767)
    write_regression("server_messages", "guild_1100_huge_hero_count", struct.pack(">HBH", 1100, 15, 65533) + guild)
    # Expedition awards (5006) twice, each two awards of one item with the largest count
    # (19 bytes of 3 fill one message): the window adds them across messages.
    write_regression("server_messages", "village_5006_count_overflow",
                     (struct.pack(">HB", 5006, 3) + b"\x03" * 19) * 2)

def store_entries():
    """stored_database: first byte 0, a whole file; any other, rows put into the
    database of a run of the sample role (a kind byte of 0 modulo 3: a part, its
    account and name; 1: a counter, its name; then a type byte, 0 blob, 1 text,
    2 integer, 3 real, 4 null, and the value; texts after a byte of length,
    blobs after two; 2: bytes written over the sample role's part of that name,
    at a two-byte place, after a byte of length). two_roles: first byte odd, the second role is the sample
    role; then each request is a byte for the role and the request's bytes
    (StoreEntries.cpp, playOne). The regression inputs are the faults of the
    stored database and of the guild removals found by hand."""
    def text(t):
        t = t.encode() if isinstance(t, str) else t
        return bytes([len(t)]) + t

    def number(n):
        return struct.pack(">q", n)

    null = number(-1)

    def part(account, name, blob):
        return b"\x00" + text(account) + text(name) + b"\x00" + struct.pack(">H", len(blob)) + blob

    def counter(name, value):
        return b"\x01" + text(name) + b"\x02" + struct.pack(">q", value)

    def real_counter(name, value):
        return b"\x01" + text(name) + b"\x03" + struct.pack(">d", value)

    write("stored_database", "played", b"\x01")
    write("stored_database", "empty_file", b"\x00")
    write("stored_database", "refused_not_a_database", b"\x00" + b"x" * 4096)
    write("stored_database", "refused_purse_as_text", b"\x01" + b"\x00" + text("player100001") + text("purse") +
          b"\x01" + struct.pack(">H", 4) + b"gold")
    write("stored_database", "refused_world_id_below_one", b"\x01" + counter("nextWorldId", -4))

    def splice(name, at, data):
        return b"\x02" + text(name) + struct.pack(">HB", at, len(data)) + data

    # The first number of a part the server wrote set to 32767 in place: a part that starts with a
    # number reads; one that starts with a message now claims a message of 2^47 bytes.
    for name in ("arena", "cave", "day", "signIn", "tower", "worldBoss"):
        write("stored_database", "splice_%s_first_number" % name, b"\x01" + splice(name, 4, b"\x00\x00\x7f\xff"))
    for name in ("guild", "friends", "mailbox", "purse", "heroes", "invitations", "luckyDraw", "plunderRobs"):
        write("stored_database", "refused_splice_%s_size" % name, b"\x01" + splice(name, 4, b"\x00\x00\x7f\xff"))
    # A null record crashed the first guild search, 1809 or 1407.
    write_regression("stored_database", "null_guild_record", b"\x01" + part("player100001", "guild", null * 7))
    write_regression("stored_database", "null_friends_record",
                     b"\x01" + part("player100001", "friends", null + number(0) + null))
    write_regression("stored_database", "null_mailbox_record", b"\x01" + part("player100001", "mailbox", null))
    # The next world id as a huge negative real was written back as the largest int.
    write_regression("stored_database", "world_id_huge_negative_real", b"\x01" + real_counter("nextWorldId", -1.5e300))
    # The next account id at the largest int wrapped at the next new account.
    write_regression("stored_database", "account_id_at_largest", b"\x01" + counter("nextUserId", 2**31 - 1))
    # Rows of an account without its "account" row were skipped, then refused the database once saved.
    write_regression("stored_database", "orphan_rows",
                     b"\x01" + part("ghost", "purse", number(0)) + part("ghost", "guild", null * 7))

    def found(name):
        return b"\x00" + b"\x01" + text(name) + text("") + b"\x01"

    me, other, nobody = b"\x00", b"\x01", b"\x02"
    write("two_roles", "found_and_chat", b"\x00" + b"\x00" + found("Oak") + b"\x00\x06" + text("hello") +
          b"\x01\x0f\x00" + text("anyone?") + b"\x00\x0c" + text("") + b"\x01\x0e")
    write("two_roles", "invitations", b"\x01" + b"\x00\x10" + b"\x01\x10" + b"\x00\x11\x01" + other +
          b"\x01\x12\x01" + me + b"\x00" + b"\x00\x11\x00" + text("VLM-0"))
    write("two_roles", "sample_leaves_and_joins", b"\x01" + b"\x00" + found("Elm") + b"\x01\x04" + nobody +
          b"\x01\x01\x00" + b"\x00\x02\x00" + other + b"\x01" + b"\x01\x07\x01" + b"\x01\x0d")
    join_founded = b"\x00" + b"\x00" + found("Ash") + b"\x01\x01\x00" + b"\x00\x02\x00" + other + b"\x01"
    # A plain member's removal naming the founder was refused, yet the founder lost its guild.
    write_regression("two_roles", "member_removes_founder", join_founded + b"\x01\x04" + me + b"\x01\x0d")
    # A leader's removal naming itself dropped it off its own member list.
    write_regression("two_roles", "leader_removes_itself", join_founded + b"\x00\x04" + me + b"\x00\x0b\x00\x00")


if __name__ == "__main__":
    main()
    readers()
    regressions()
    server_messages()
    store_entries()
