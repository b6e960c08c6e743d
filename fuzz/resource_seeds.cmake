# Seed corpora of the resource-file fuzz targets (region files, text tables, animation sets).
set(seeds ${CMAKE_BINARY_DIR}/fuzz/corpus)

file(WRITE ${seeds}/fuzz_region_file/region_info.xml
  "<regionInfo count=\"2\"><region idx=\"0\" count=\"8\"><coord value=\"0\"/><coord value=\"0.5\"/><coord value=\"0\"/><coord value=\"0\"/><coord value=\"0.5\"/><coord value=\"0.5\"/><coord value=\"0.5\"/><coord value=\"0\"/></region><region><coord value=\"0.5\"/></region></regionInfo>\n")
file(WRITE ${seeds}/fuzz_region_file/plist.xml
  "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict><key>a_1.png</key><dict><key>frame</key><string>{{0,0},{16,16}}</string><key>offset</key><string>{1,-1}</string><key>rotated</key><false/><key>sourceSize</key><string>{18,18}</string></dict><key>a_3.png</key><dict><key>textureRect</key><string>{{16,0},{8,8}}</string><key>spriteOffset</key><string>{0,0}</string><key>spriteSize</key><string>{8,8}</string></dict></dict><key>metadata</key><dict><key>size</key><string>{64,32}</string></dict></dict></plist>\n")
file(WRITE ${seeds}/fuzz_region_file/plist_nosize.xml
  "<plist><dict><key>frames</key><dict><key>b_2</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict><key>c_1024</key><dict/></dict></dict></plist>\n")
file(WRITE ${seeds}/fuzz_region_file/zero.xml "<regionInfo count=\"0\"/>")

file(WRITE ${seeds}/fuzz_text_table/crlf.mlt "HUD_OK|OK\r\nHUD_CANCEL|Cancel\r\nHUD_MONEY|Money: %d\r\n")
file(WRITE ${seeds}/fuzz_text_table/lf.mlt "A1|Alpha\nB1|Beta|extra\nC|x\n")
file(WRITE ${seeds}/fuzz_text_table/dup.mlt "KEY|First\r\nKEY|Second\r\n|\r\n||\r\n")

file(WRITE ${seeds}/fuzz_anim_set/anims.xml
  "<?xml version=\"1.0\"?><DataAnimSet><HXAnimDefinition Name=\"walk\" StartRegion=\"4\" EndRegion=\"7\" FrameDuration=\"0.1\" TotalDuration=\"2.0\" PlaybackType=\"PingPong\" LoopCount=\"-1\" ResetOnFinish=\"1\"><HXAnimEventDefinition Type=\"1\" TriggerRegion=\"5\" AllowMultipleTrigger=\"0\"/></HXAnimDefinition><HXAnimDefinition StartRegion=\"9\" EndRegion=\"2\" TotalDuration=\"1\" PlaybackType=\"Bad\"/></DataAnimSet>\n")
file(WRITE ${seeds}/fuzz_anim_set/objects.xml
  "<DataObjectAnimSet><HXObjectAnim name=\"pop\" loopCount=\"2\" playbackType=\"Normal\"><layer index=\"1\"><state tweenTime=\"0.5\" tweenType=\"EaseIn\"><position>10,20</position><scale>2,2</scale><rotation>1.5</rotation><color>1,0.5,0.25,1</color><alpha>0.5</alpha></state><state tweenTime=\"1\" tweenType=\"EaseInOut\"/></layer><layer index=\"7\"><state/></layer><layer><state/></layer></HXObjectAnim></DataObjectAnimSet>\n")
