#pragma once

// The stored pictures: name (also the accessor's name), file name among the resources,
// and size in pixels. They are drawn by tools/picturegen at build time.
//
// Sizes: an icon's size is the number in its name (qvicon15..., qvicon20..., qvlogo48 ...).
// The others are ours to choose:
// - pattern previews (v...): 32 x 20, a card of nearly golden proportions whose halves
//   fall on whole pixels; portrait previews stand in the middle of that space;
// - language badges (z..): 22 x 16, room for a two-letter code;
// - logos of the product and of the outside links (logo...): 20 x 20, as the icons beside
//   them in the Help menu;
// - the splash banner and its mask: 600 x 371, a golden rectangle.
//
// X(name, file, width, height)
#define QV_STORED_PICTURES(X) \
    X(qvicon15crossnone, "qvicon15crossnone.gif", 15, 15) \
    X(qvicon15crosshorver, "qvicon15crosshorver.gif", 15, 15) \
    X(qvicon15crossdiag, "qvicon15crossdiag.gif", 15, 15) \
    X(qvicon15diagavver, "qvicon15-diag-av-ver.gif", 15, 15) \
    X(qvicon15diagavhor, "qvicon15-diag-av-hor.gif", 15, 15) \
    X(qvicon15corner382, "qvicon15-corner382.gif", 15, 15) \
    X(qvicon15corner382r, "qvicon15-corner382r.gif", 15, 15) \
    X(qvicon15corner618, "qvicon15-corner618.gif", 15, 15) \
    X(qvicon15corner618r, "qvicon15-corner618r.gif", 15, 15) \
    X(qvicon15382382, "qvicon15-382-382.gif", 15, 15) \
    X(qvicon15382382r, "qvicon15-382-382r.gif", 15, 15) \
    X(qvicon15382618, "qvicon15-382-618.gif", 15, 15) \
    X(qvicon15618618, "qvicon15-618-618.gif", 15, 15) \
    X(qvicon15diag382a, "qvicon15-diag-382a.gif", 15, 15) \
    X(qvicon15diag382b, "qvicon15-diag-382b.gif", 15, 15) \
    X(qvicon15diag382c, "qvicon15-diag-382c.gif", 15, 15) \
    X(qvicon15diag382d, "qvicon15-diag-382d.gif", 15, 15) \
    X(qvicon15diag618a, "qvicon15-diag-618a.gif", 15, 15) \
    X(qvicon15diag618b, "qvicon15-diag-618b.gif", 15, 15) \
    X(qvicon15diag618c, "qvicon15-diag-618c.gif", 15, 15) \
    X(qvicon15diag618d, "qvicon15-diag-618d.gif", 15, 15) \
    X(qvicon1503821000, "qvicon15-0-382-1000.gif", 15, 15) \
    X(qvicon1505001000, "qvicon15-0-500-1000.gif", 15, 15) \
    X(qvicon150xxx1000, "qvicon15-0-xxx-1000.gif", 15, 15) \
    X(vGridInward, "vGridInward.gif", 32, 20) \
    X(vGridOutward, "vGridOutward.gif", 32, 20) \
    X(vCircleCenter, "vCircleCenter.gif", 32, 20) \
    X(vCircleSide, "vCircleSide.gif", 32, 20) \
    X(vOvalCenter, "vOvalCenter.gif", 32, 20) \
    X(vOvalSide, "vOvalSide.gif", 32, 20) \
    X(vGoldenRectLand, "vGoldenRectLand.gif", 32, 20) \
    X(vGoldenRectPort, "vGoldenRectPort.gif", 32, 20) \
    X(vGoldSpiralLUL, "vGoldSpiralLUL.gif", 32, 20) \
    X(vGoldSpiralLUR, "vGoldSpiralLUR.gif", 32, 20) \
    X(vGoldSpiralLLL, "vGoldSpiralLLL.gif", 32, 20) \
    X(vGoldSpiralLLR, "vGoldSpiralLLR.gif", 32, 20) \
    X(vGoldSpiralPUL, "vGoldSpiralPUL.gif", 32, 20) \
    X(vGoldSpiralPUR, "vGoldSpiralPUR.gif", 32, 20) \
    X(vGoldSpiralPLL, "vGoldSpiralPLL.gif", 32, 20) \
    X(vGoldSpiralPLR, "vGoldSpiralPLR.gif", 32, 20) \
    X(qvicon19trianglein, "qvicon19-trianglein.gif", 19, 19) \
    X(qvicon19triangleout, "qvicon19-triangleout.gif", 19, 19) \
    X(vPentagon, "vPentagon.gif", 32, 20) \
    X(vPentagram, "vPentagram.gif", 32, 20) \
    X(vFibonacci, "vFibonacci.gif", 32, 20) \
    X(vSquares, "vSquares.gif", 32, 20) \
    X(vRectangles, "vRectangles.gif", 32, 20) \
    X(vRuleOf3rds, "vRuleOf3rds.gif", 32, 20) \
    X(vHumanFace, "vHumanFace.gif", 32, 20) \
    X(qvicon20market, "qvicon20market.gif", 20, 20) \
    X(qvicon22lineshor, "qvicon22lineshor.gif", 22, 22) \
    X(qvicon22linesvert, "qvicon22linesvert.gif", 22, 22) \
    X(qvicon22sizewidth, "qvicon22sizewidth.gif", 22, 22) \
    X(qvicon22sizeheight, "qvicon22sizeheight.gif", 22, 22) \
    X(qvicon22color, "qvicon22color.gif", 22, 22) \
    X(qvicon22transparency, "qvicon22transparency.gif", 22, 22) \
    X(qvicon22axish, "qvicon22axish.gif", 22, 22) \
    X(qvicon22axisv, "qvicon22axisv.gif", 22, 22) \
    X(qvicon20gridlinewidth, "qvicon20gridlinewidth.gif", 20, 20) \
    X(qvicon20progressionH, "qvicon20progressionH.gif", 20, 20) \
    X(qvicon20progressionV, "qvicon20progressionV.gif", 20, 20) \
    X(qvicon20patterns, "qvicon20patterns.gif", 20, 20) \
    X(qvicon20lineratio, "qvicon20lineratio.gif", 20, 20) \
    X(qvicon20bordertype, "qvicon20bordertype.gif", 20, 20) \
    X(qvicon20bordersize, "qvicon20bordersize.gif", 20, 20) \
    X(qvicon20aspect, "qvicon20aspect.gif", 20, 20) \
    X(qvicon20orientation, "qvicon20orientation.gif", 20, 20) \
    X(qvicon20windowsize, "qvicon20windowsize.gif", 20, 20) \
    X(qvicon20camera, "qvicon20camera.gif", 20, 20) \
    X(qvicon20copy, "qvicon20copy.gif", 20, 20) \
    X(qvicon20printer, "qvicon20printer.gif", 20, 20) \
    X(qvicon20datasave, "qvicon20datasave.gif", 20, 20) \
    X(qvicon20dataload, "qvicon20dataload.gif", 20, 20) \
    X(qvicon20reset, "qvicon20reset.gif", 20, 20) \
    X(qvicon20xy, "qvicon20xy.gif", 20, 20) \
    X(qvicon20palette, "qvicon20palette.gif", 20, 20) \
    X(qvicon20zoom, "qvicon20zoom.gif", 20, 20) \
    X(qvicon20AOTOn, "qvicon20AOTOn.gif", 20, 20) \
    X(qvicon20AOTOff, "qvicon20AOTOff.gif", 20, 20) \
    X(qvicon16onoff, "qvicon16onoff.gif", 16, 16) \
    X(qvicon15lockopen, "qvicon15lockopen.gif", 15, 15) \
    X(qvicon15lockclosed, "qvicon15lockclosed.gif", 15, 15) \
    X(qvicon20pvphigrid, "qvicon20pvphigrid.gif", 20, 20) \
    X(qvicon20pvfibonacci, "qvicon20pvfibonacci.gif", 20, 20) \
    X(qvicon20pvsquare, "qvicon20pvsquare.gif", 20, 20) \
    X(qvicon20pvgoldenspiral, "qvicon20pvgoldenspiral.gif", 20, 20) \
    X(qvicon20pvgoldenspiralL, "qvicon20pvgoldenspiralL.gif", 20, 20) \
    X(qvicon20pvgoldenrectangle, "qvicon20pvgoldenrectangle.gif", 20, 20) \
    X(qvicon20pvrectangles, "qvicon20pvrectangles.gif", 20, 20) \
    X(qvicon20pvcircle, "qvicon20pvcircle.gif", 20, 20) \
    X(qvicon20pvoval, "qvicon20pvoval.gif", 20, 20) \
    X(qvicon20pvtriangle, "qvicon20pvtriangle.gif", 20, 20) \
    X(qvicon20pvpentagon, "qvicon20pvpentagon.gif", 20, 20) \
    X(qvicon20pvmarket, "qvicon20pvmarket.gif", 20, 20) \
    X(qvicon20pvface, "qvicon20pvface.gif", 20, 20) \
    X(qvicon20pvlevin, "qvicon20pvlevin.gif", 20, 20) \
    X(qvicon20pvdiagonalnone, "qvicon20pvdiagonalnone.gif", 20, 20) \
    X(qvicon20pvdiagonalcross, "qvicon20pvdiagonalcross.gif", 20, 20) \
    X(qvicon20pvdiagonalav, "qvicon20pvdiagonalav.gif", 20, 20) \
    X(qvicon20pvL382, "qvicon20pvL382.gif", 20, 20) \
    X(qvicon20pvL618, "qvicon20pvL618.gif", 20, 20) \
    X(qvicon20pvV382, "qvicon20pvV382.gif", 20, 20) \
    X(qvicon20pvV618, "qvicon20pvV618.gif", 20, 20) \
    X(qvicon20pv382382, "qvicon20pv382382.gif", 20, 20) \
    X(qvicon20pv3821000, "qvicon20pv3821000.gif", 20, 20) \
    X(qvicon20pv5001000, "qvicon20pv5001000.gif", 20, 20) \
    X(logoquorvane, "logo-quorvane.gif", 20, 20) \
    X(qvicon22quick, "qvicon22quick.gif", 22, 22) \
    X(qvicon22help, "qvicon22help.gif", 22, 22) \
    X(qvicon22error, "qvicon22error.gif", 22, 22) \
    X(logofacebook, "logo-facebook.gif", 20, 20) \
    X(logoyoutube, "logo-youtube.gif", 20, 20) \
    X(logotwitter, "logo-twitter.gif", 20, 20) \
    X(zen, "zen.gif", 22, 16) \
    X(zde, "zde.gif", 22, 16) \
    X(zes, "zes.gif", 22, 16) \
    X(zfr, "zfr.gif", 22, 16) \
    X(zit, "zit.gif", 22, 16) \
    X(zhu, "zhu.gif", 22, 16) \
    X(zpo, "zpo.gif", 22, 16) \
    X(zpt, "zpt.gif", 22, 16) \
    X(zru, "zru.gif", 22, 16) \
    X(ztu, "ztu.gif", 22, 16) \
    X(zar, "zar.gif", 22, 16) \
    X(zin, "zin.gif", 22, 16) \
    X(zch, "zch.gif", 22, 16) \
    X(zko, "zko.gif", 22, 16) \
    X(qvlogo48, "qvlogo48.gif", 48, 48) \
    X(qvlogo20, "qvlogo20.gif", 20, 20) \
    X(QVBanner, "QVBanner.gif", 600, 371) \
    X(QVBannerMask, "QVBannerMask.gif", 600, 371) \

